/* A comparison's or a logical operation's value is an int of 0 or 1 in
   arithmetic and under ~ and -: ~(a && 1) is -2, (n > 0) - (n < 0) is the
   sign of n, -(u > 2) is -1. The one-bit truth value was once worked in
   its own width, so the difference wrapped at 8 bits (255) and the
   complement was 0. Compared, a truth value stays its 0 or 1. */
#include <system.h>

unsigned char res[64] @ 0x100;

int a = 1;
int n = -1;
int r;
unsigned char u = 3;
long l;

void put2(unsigned char at, int value)
{
    res[at] = value;
    res[at + 1] = value >> 8;
}

void main(void)
{
    a = ~(a && 1);
    put2(0, a);
    r = (n > 0) - (n < 0);
    put2(2, r);
    n = 5;
    r = (n > 0) - (n < 0);
    put2(4, r);
    r = -(u > 2);
    put2(6, r);
    r = (u > 2) * 300 + (u == 3) - 5;
    put2(8, r);
    l = (u < 2) - 1L;
    res[10] = l >> 24;
    r = ~(u != 3);
    put2(11, r);
    r = (u > 2) << 9;
    put2(13, r);
    r = ((u > 2) | 0x100) - ((u > 2) & 1) + ((u > 2) ^ 2);
    put2(15, r);
    r = !u - 1;
    put2(17, r);
    res[19] = (u > 2) - 2 < 0;
    res[20] = (u > 2) == (n > 0);
    r = (u > 2 || n < 0) + (u < 2 && n > 0) - 2;
    put2(21, r);
    while (1) {
        asm clrwdt
    }
}
