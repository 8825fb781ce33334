/* Two chars add as ints: signed chars past 127 stay positive, unsigned
   ones divide and compare as signed ints. */
#include <system.h>

unsigned char res[64] @ 0x100;

signed char c = 100, d = 100, e = -100;
unsigned char a = 3, b = 5;
int r;
long l;

void main(void)
{
    r = (c + d) / 3;
    res[0] = r;
    res[1] = r >> 8;
    res[2] = (c + d) > 127;
    res[3] = (e + e) < -128;
    r = (a + b) / -2;
    res[4] = r;
    res[5] = r >> 8;
    res[6] = (a + b) > -1;
    l = (c + d) * 1000L;
    res[7] = l;
    res[8] = l >> 8;
    res[9] = l >> 16;
    r = (c + d) >> 1;
    res[10] = r;
    res[11] = r >> 8;
    while (1) {
        asm clrwdt
    }
}
