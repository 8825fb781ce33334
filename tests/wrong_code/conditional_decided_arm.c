/* A condition decided while compiling keeps one arm, which still has C's
   type of the two: the arm left out is never run (its calls, steps and
   stores not made), but its type counts, read from the source: a call,
   a cast, an operator over them, a step, a store or a member. The kept arm once
   had its own type, so (1 ? g2 : wide()) - 3 wrapped at 16 bits. */
#include <system.h>

unsigned char res[64] @ 0x100;

typedef unsigned long u32;
typedef long s32;

unsigned int g2 = 2;
unsigned char uc = 200;
signed char sc = -3;
int si = -2;
unsigned long ul = 7;
long sl = 3;
unsigned char calls;
unsigned long r;
struct holder { unsigned long big; };
struct holder m;

u32 wide(void) { calls++; return 0; }
s32 swide(void) { calls++; return 0; }
unsigned char narrow(void) { calls++; return 1; }

void put4(unsigned char at, unsigned long value)
{
    res[at] = value;
    res[at + 1] = value >> 8;
    res[at + 2] = value >> 16;
    res[at + 3] = value >> 24;
}

void main(void)
{
    r = (1 ? g2 : wide()) - 3;
    put4(0, r);
    r = (0 ? wide() : si) + 1;
    put4(4, r);
    r = (1 ? g2 : swide()) - 3;
    put4(8, r);
    r = (1 ? g2 : (unsigned long)uc) - 3;
    put4(12, r);
    res[16] = (0 ? (long)uc : g2) - 3 < 0;
    res[17] = (1 ? uc : narrow()) - 201 < 0;
    r = (1 ? g2 : ul + 1) - 3;
    put4(18, r);
    r = (0 ? sl * 2 : g2) - 3;
    put4(22, r);
    r = (1 ? g2 : -ul) - 3;
    put4(26, r);
    r = (1 ? g2 : ul++) - 3;
    put4(30, r);
    r = (1 ? g2 : ++ul) - 3;
    put4(34, r);
    r = (1 ? g2 : (ul = 4)) - 3;
    put4(38, r);
    r = (1 ? g2 : (sl << 2)) - 3;
    put4(42, r);
    r = (1 ? g2 : (narrow() ? ul : uc)) - 3;
    put4(46, r);
    res[50] = (1 ? sc : wide() & 1) > 0;
    res[51] = (0 ? wide() | 1 : sc) / 2 > 0;
    r = (0 ? ul : (unsigned int)(uc * 400)) + 60000;
    put4(54, r);
    res[58] = calls;
    res[59] = (unsigned char)ul;
    res[60] = (unsigned char)sl;
    res[61] = (1 ? uc : (unsigned char)wide()) - 201 < 0;
    r = -(1 ? g2 : m.big);
    res[62] = r >> 16;
    res[63] = r >> 24;
    while (1) {
        asm clrwdt
    }
}
