/* A constant written long (an L suffix, a cast to long) makes '+', '-',
   '*', '|', '&', '^' and '/' long operations however small its value:
   0xFFFEUL + u carries into bit 16 and u - 5L or (u | 0x10UL) - 0x20 goes
   below 0 where the value is cast, shifted, compared or divided, not only
   where it is assigned to a long. (Only forms whose value a host with a
   64-bit long computes alike.) */
#include <system.h>

unsigned char res[64] @ 0x100;

unsigned int g0 = 0xDEA6, ui = 6, g2 = 2;
unsigned int ga0[4] = {10, 60505, 0xDEA6, 24881};
unsigned char c = 0xDE;
int si = -2;
unsigned long l;

void put(unsigned char at, unsigned long v)
{
    res[at] = v;
    res[at + 1] = v >> 8;
    res[at + 2] = v >> 16;
    res[at + 3] = v >> 24;
}

void main(void)
{
    put(0, (unsigned long)(0xFFFEUL + g0));
    l = (unsigned long)(((unsigned long)(0xFFFE)) + (ga0[g0 & 3]));
    put(4, l);
    put(8, (unsigned long)(g0 - 0xFFFEUL));
    put(12, (unsigned long)(0xFFFEUL * g0));
    put(16, (0xFFFEUL + g0) >> 16);
    res[20] = (0xFFFEUL + g0) > 0xFFFFUL;
    res[21] = (g0 + 0xFFFEUL) >> 16;
    put(22, (unsigned long)(0xFFFEUL + c));
    put(26, (long)(65534L + g0));
    put(30, (unsigned long)(0xFFFEUL + si));
    put(34, (unsigned long)(0x8000UL + 0x8000u));
    put(38, (0xFFFEUL + g0) / 2);
    put(42, (unsigned long)(5UL - ui));
    put(46, (long)((long)2 * g0));
    put(50, (unsigned long)(g0 + (unsigned long)0x8000));
    put(54, (long)(g2 - 5L));
    res[58] = (g2 - 5L) < 0;
    res[59] = (c - 0x100L) < 0;
    res[60] = ((g2 | 0x10UL) - 0x20) >> 24;
    res[61] = ((g2 & 0xFFUL) - 3) >> 24;
    res[62] = ((g2 ^ 0x2UL) - 1) >> 24;
    res[63] = ((g2 / 4UL) - 1) >> 24;
    while (1) {
        asm clrwdt
    }
}
