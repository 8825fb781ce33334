/* A ?: has C's type of its two arms after the usual conversions: a
   constant arm counts with the type its suffix gives it, and a signed and
   an unsigned char arm meet in an int. A narrower arm's type once held the
   value, so (t ? g2 : 0UL) - 3 wrapped at 16 bits. A condition decided
   while compiling keeps one arm, of the type the other arm's call or cast
   gives the two. */
#include <system.h>

unsigned char res[64] @ 0x100;

unsigned char t = 1;
unsigned char z;
unsigned int g2 = 2;
unsigned char uc = 200;
signed char sc = -3;
int si = -2;
long gl = -5;
unsigned long ul = 7;
unsigned long r;

typedef unsigned long u32;
typedef long s32;
u32 wide(void) { return 0; }
s32 swide(void) { return 0; }
unsigned char narrow(void) { return 1; }

void put4(unsigned char at, unsigned long value)
{
    res[at] = value;
    res[at + 1] = value >> 8;
    res[at + 2] = value >> 16;
    res[at + 3] = value >> 24;
}

void main(void)
{
    res[0] = ((t ? g2 : 0UL) - 3) >> 24;
    res[1] = ((z ? 0UL : g2) - 3) >> 24;
    res[2] = ((t ? g2 : 0L) - 3) >> 24;
    res[3] = (z ? 4U : -1) > 0;
    res[4] = (t ? -1 : 4U) > 0;
    res[5] = (z ? uc : sc) < 0;
    r = (z ? uc : sc) * 2;
    put4(6, r);
    res[10] = (t ? si : 1UL) / 2 > 5;
    r = (t ? (z ? 1 : g2) : 0UL) - 3;
    put4(14, r);
    r = (z ? 5 : (t ? 0UL : 1)) - 1;
    put4(18, r);
    r = (t ? g2 : 0UL) * 0x8000;
    put4(22, r);
    res[26] = (t ? g2 : 0UL) - 3 > 0x10000;
    res[27] = (t ? si : 0U) < 0;
    res[28] = (t ? si : ul) > 8;
    r = (t ? sc : 0UL) + 1;
    put4(29, r);
    r = (z ? gl : g2) - 3;
    put4(33, r);
    res[37] = (t ? uc : 0U) - 201 > 0;
    r = (1 ? g2 : 0UL) - 3;
    put4(41, r);
    r = (0 ? 0UL : g2) - 3;
    put4(45, r);
    r = (1 ? g2 : wide()) - 3;
    put4(49, r);
    r = (0 ? wide() : si) + 1;
    put4(53, r);
    r = (1 ? g2 : swide()) - 3;
    put4(57, r);
    res[61] = (1 ? g2 : (unsigned long)uc) - 3 > 0x10000;
    res[62] = (0 ? (long)uc : g2) - 3 < 0;
    res[63] = (1 ? uc : narrow()) - 201 < 0;
    while (1) {
        asm clrwdt
    }
}
