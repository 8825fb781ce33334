/* Values take the types C gives them: a signed char quotient is an int
   (-128 / -1 is 128), a signed bit-field reads back with its sign, a
   string literal's size counts its terminating zero, a literal or cast
   constant shifted right keeps its written type (3UL >> n is unsigned),
   ~ and << of an unsigned char are ints and a cast constant divides and
   compares in its own type. */
#include <system.h>

unsigned char res[64] @ 0x100;

struct fields { signed int s : 3; unsigned int u : 3; signed char c : 4; int p : 4; };

signed char sa = -128, sb = -1, sc = -7, sd = 2;
struct fields x = {-1, 5, -8, -3};
struct fields *px = &x;
unsigned char uc = 5, n1 = 1;
int i = -2;
long m1 = -1;
long l;
int r;

void put4(unsigned char at, long v)
{
    res[at] = v;
    res[at + 1] = v >> 8;
    res[at + 2] = v >> 16;
    res[at + 3] = v >> 24;
}

void main(void)
{
    r = sa / sb;
    put4(0, r);
    l = sa / sb;
    put4(4, l);
    res[8] = (sa / sb) > 0;
    r = sc / sd;
    res[9] = r;
    res[10] = r >> 8;
    res[11] = sa % sb;
    res[12] = x.s == -1;
    r = x.s;
    res[13] = r;
    res[14] = r >> 8;
    res[15] = x.u;
    res[16] = x.c;
    l = x.c;
    res[17] = l >> 24;
    res[18] = x.p;
    res[19] = px->s < 0;
    x.s = 3;
    res[20] = x.s;
    x.s = -4;
    r = x.s;
    res[21] = r;
    res[22] = r >> 8;
    res[23] = sizeof("ab ");
    res[24] = sizeof("");
    res[25] = sizeof("a\n");
    res[26] = (3UL >> n1) < m1;
    res[27] = ((unsigned long)3 >> n1) < m1;
    res[28] = (0x10UL >> n1) > m1;
    l = ~uc;
    put4(29, l);
    l = (uc << 4) / -3;
    put4(33, l);
    l = (unsigned long)6 / i;
    put4(37, l);
    res[41] = (unsigned long)6 < i;
    res[42] = 1u > i;
    while (1) {
        asm clrwdt
    }
}
