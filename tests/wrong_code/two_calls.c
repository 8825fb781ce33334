/* Two calls in one expression, of different functions or of one function
   with different arguments, bare or cast: the first result is kept while
   the second call runs. */
#include <system.h>

unsigned char res[64] @ 0x100;

unsigned char ga[4];
unsigned char a, b, i;
int x, y;
int r;
signed char sc;
unsigned long l;

int f(void) { return 8; }
int g(void) { return 9; }
int fk(int k) { return 8 + k; }
int gk(int k) { return 9 + k; }
signed char f4(unsigned char p) { return (signed char)(p * 3 - 20); }
int f3(int p) { return p * 5; }
signed char f2(unsigned char p)
{
    unsigned long t = 0x97E4C506;
    t = (unsigned char)(ga[t & 3] & 0xDD);
    return (signed char)(p);
}
/* The signed char result is sign-extended before it becomes unsigned: 0x81 is -127 and comes out
   as 0xFF81 with a 16-bit int. */
unsigned int widened(unsigned char p) { return (unsigned int)(f2(p)) >> 0; }

void main(void)
{
    /* 8 - 9 is -1, stored as 0xFF; reading one call's result for both operands would give 0. */
    res[0] = (unsigned char)(f() - g());
    res[1] = (unsigned char)(f() + g());
    res[2] = (unsigned char)(fk(1) - gk(2));
    a = 2;
    b = 9;
    /* f4(2) is -14 and f4(9) is 7; as unsigned bytes 242 - 7 gives 235, which ends up in res[3] as
       0xEB. */
    sc = (signed char)((unsigned char)(signed char)f4(a) - (unsigned char)(signed char)f4(b));
    res[3] = sc;
    x = 100;
    y = -300;
    r = (int)((unsigned int)(int)f3(x) - (unsigned int)(int)f3(y));
    res[4] = r;
    res[5] = r >> 8;
    /* 500 * 2 - (-291 / 8): the quotient truncates to -36, so r is 1036, 0x040C. */
    r = f3(x) * fk(-6) - gk(y) / f();
    res[6] = r;
    res[7] = r >> 8;
    l = (unsigned long)((unsigned long)(widened(0x5E)) + (unsigned long)(widened(0x81)));
    res[8] = l;
    res[9] = l >> 8;
    res[10] = l >> 16;
    ga[3] = 0x81;
    i = 3;
    l = (unsigned long)(((unsigned long)(widened(ga[0]))) + ((unsigned long)(widened((unsigned char)(ga[i & 3])))));
    res[11] = l;
    /* Both comparisons hold, 8 < 9 and 9 == 9, so r is 2. */
    res[12] = l >> 8;
    r = (f() < g()) + (gk(0) == fk(1));
    res[13] = r;
    while (1) {
        asm clrwdt
    }
}
