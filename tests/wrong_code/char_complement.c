/* ~ of a char is an int: divided, compared, shifted right and widened as
   the negative int it is for an unsigned char too, a constant cast to one
   included. */
#include <system.h>

unsigned char res[64] @ 0x100;

unsigned char uc = 5, ub = 200;
signed char sc = -3;
int r;
long l;

void main(void)
{
    r = (~uc) / 2;
    res[0] = r;
    res[1] = r >> 8;
    r = (~((unsigned char)ub)) / 3;
    res[2] = r;
    res[3] = r >> 8;
    res[4] = (~uc < 0);
    res[5] = (~ub > 0);
    r = (~uc) >> 1;
    res[6] = r;
    res[7] = r >> 8;
    l = ~ub;
    res[8] = l;
    res[9] = l >> 8;
    res[10] = l >> 16;
    res[11] = l >> 24;
    r = (~sc) / 2;
    res[12] = r;
    res[13] = r >> 8;
    res[14] = (~uc == 250);
    l = (long)~((unsigned char)(-70000));
    res[15] = l;
    res[16] = l >> 16;
    r = ~((unsigned char)300) / 2;
    res[17] = r;
    res[18] = r >> 8;
    res[19] = (~(unsigned char)3 < 0);
    while (1) {
        asm clrwdt
    }
}
