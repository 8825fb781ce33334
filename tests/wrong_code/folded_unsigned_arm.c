/* A constant folded from an unsigned int operation keeps that type: beside
   a signed char arm the ?: is an unsigned int, so the negative arm widens
   to a long as 0x0000FFFB. Typed by the folded value alone (an unsigned
   char), or as the long two constants subtract in, the ?: was an int or a
   long and the long became 0xFFFFFFFB; a comparison, a quotient and a long
   difference beside it met the same fault (seed 125323: every Ardix
   configuration wrong). */
#include <system.h>

unsigned char res[64] @ 0x100;

#ifdef _ARDIX
#define AS(T, a) (a)
#else
/* The host's int has 32 bits: the ?: takes the type C gives it at the
   PIC's widths. */
#define AS(T, a) ((T)(a))
#endif

signed char g1 = -5;
unsigned int n = 2;
unsigned char z;
int m = -10;
long w;
unsigned long l1 = 6;

void put4(unsigned char at, long value)
{
    res[at] = value;
    res[at + 1] = value >> 8;
    res[at + 2] = value >> 16;
    res[at + 3] = value >> 24;
}

void main(void)
{
    w = (long)AS(unsigned int, z ? (((unsigned int)'\v') >> 10U) : (g1 >> (n & 7)));
    put4(0, w);
    w = (long)AS(unsigned int, z ? ((unsigned int)11 >> 1) : g1);
    put4(4, w);
    w = (long)AS(unsigned int, z ? (11u >> 1) : g1);
    put4(8, w);
    w = (long)AS(unsigned int, z ? ((unsigned int)300 >> 8) : g1);
    put4(12, w);
    w = (long)AS(unsigned int, z ? ((unsigned int)11 + 1) : g1);
    put4(16, w);
    w = (long)AS(unsigned int, z ? ((unsigned int)11 & 3) : g1);
    put4(20, w);
    w = (long)AS(unsigned int, z ? ((unsigned int)11 | 3) : g1);
    put4(24, w);
    w = (long)AS(unsigned int, z ? ((unsigned int)11 ^ 3) : g1);
    put4(28, w);
    w = (long)AS(unsigned int, 1 ? ((unsigned int)11 >> 1) : g1);
    put4(32, w);
    res[36] = ((unsigned int)11 >> 1) > AS(unsigned int, m);
    res[37] = AS(unsigned int, m) / ((unsigned int)11 >> 1);
    res[38] = AS(unsigned int, m) % ((unsigned int)11 >> 1);
    w = (long)AS(unsigned int, z ? ((unsigned int)11 - 1) : g1);
    put4(40, w);
    w = (long)AS(unsigned int, z ? (300u - 1) : g1);
    put4(44, w);
    w = (long)AS(unsigned int, z ? ((unsigned int)11 * 2) : g1);
    put4(48, w);
    w = (long)AS(unsigned int, z ? ((unsigned int)11 / 2) : g1);
    put4(52, w);
    w = (long)AS(unsigned int, z ? ((unsigned int)11 % 2) : g1);
    put4(56, w);
    w = l1 - AS(unsigned int, 1u - 2u);
    put4(60, w);
    while (1) {
        asm clrwdt
    }
}
