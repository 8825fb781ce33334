/* The value of a compound assignment read by a wider destination:
   x = (a[i] op= v) takes the element's new value at the element's type,
   widened by the element's signedness, for elements of 8, 16 and 32 bits
   at a variable and at a constant index. */
#include <system.h>

unsigned char res[64] @ 0x100;

signed char sc[4] = {5, 2, -3, 4};
unsigned char uc[4] = {5, 2, 3, 4};
int si[4] = {100, 2, -300, 4};
unsigned int ui[4] = {100, 2, 300, 4};
/* An array of long through a typedef: the host's 32-bit long is a
   type attribute, which an array declarator does not take. */
typedef long wide;
wide sl[4] = {100000, 2, -3, 4};
long g0 = 70007;
int g1 = 300;
unsigned char i = 1, j = 2;
long x;
unsigned long y;

void put(unsigned char at)
{
    res[at] = x;
    res[at + 1] = x >> 8;
    res[at + 2] = x >> 16;
    res[at + 3] = x >> 24;
}

void main(void)
{
    x = (sc[i] -= g0);
    put(0);
    x = (uc[i] -= g1);
    put(4);
    x = (si[i] -= g0);
    put(8);
    x = (ui[i] -= g1);
    put(12);
    x = (sl[i] -= g0);
    put(16);
    y = (sc[j] += 3);
    x = y;
    put(20);
    x = (si[j] *= 3);
    put(24);
    x = (uc[j] |= 0x80);
    put(28);
    x = (ui[j] ^= 0x8001);
    put(32);
    x = (si[i] <<= 2);
    put(36);
    x = (sc[0] -= g0);
    put(40);
    x = (si[0] -= g1);
    put(44);
    res[48] = sc[1];
    res[49] = uc[1];
    res[50] = si[1];
    res[51] = si[1] >> 8;
    res[52] = ui[1] >> 8;
    res[53] = sl[1] >> 16;
    res[54] = sc[2];
    res[55] = uc[2];
    while (1) {
        asm clrwdt
    }
}
