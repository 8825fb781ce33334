/* Unary minus of a char is done on the int it is promoted to, signed or
   unsigned, its value known at translation or not: compared, widened,
   multiplied and subtracted as that int. */
#include <system.h>

unsigned char res[64] @ 0x100;

unsigned char uc = 250;
volatile unsigned char vc = 250;
signed char sc = -128;

unsigned char same(unsigned char v) { return v; }

void main(void)
{
    unsigned char k = same(250);
    unsigned char lc;
    int r;
    res[0] = (-uc == -250);
    res[1] = (-vc == -250);
    res[2] = (-k == -250);
    res[3] = (-uc < 0);
    lc = 250;
    res[4] = (-lc == -250);
    r = -lc;
    res[5] = r;
    res[6] = r >> 8;
    r = -uc + 1;
    res[7] = r >> 8;
    res[8] = (-sc == 128);
    r = -k * 2;
    res[9] = r;
    res[10] = r >> 8;
    r = 3 - -k;
    res[11] = r;
    res[12] = r >> 8;
    lc = -uc;
    res[13] = lc;
    res[14] = (unsigned char)-k;
    while (1) {
        asm clrwdt
    }
}
