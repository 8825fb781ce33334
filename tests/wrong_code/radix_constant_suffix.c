/* A U, L or UL after a hexadecimal, octal or binary constant is read as
   after a decimal one, and gives the constant its type: 0xFFFEUL + u
   carries into bit 16, 0x10L > si compares signed and 0x10u > si unsigned. */
#include <system.h>

unsigned char res[64] @ 0x100;

unsigned int g0 = 0xDEA6;
int si = -2;

void put(unsigned char at, unsigned long v)
{
    res[at] = v;
    res[at + 1] = v >> 8;
    res[at + 2] = v >> 16;
    res[at + 3] = v >> 24;
}

void main(void)
{
    put(0, 0xFFFEUL + g0);
    put(4, 0XfffeuL + g0);
    put(8, 0x7FFFL + g0);
    put(12, 0177776UL + g0);
    put(16, 0b1111111111111110ul + g0);
    put(20, g0 - 0xFFFFUL);
    res[24] = 0x10u > si;
    res[25] = 0x10L > si;
    res[26] = 017L > si;
    res[27] = 0x10 > si;
    res[28] = 0xFFu;
    res[29] = 0x0100U >> 1;
    while (1) {
        asm clrwdt
    }
}
