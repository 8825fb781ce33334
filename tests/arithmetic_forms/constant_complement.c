/* '~' of a constant in the type C gives it: a long constant or a cast to
   long keeps 32 bits, an int complements to a negative int that widens
   with its sign. */
#include <system.h>

unsigned char res[64] @ 0x100;

unsigned long x, a;
signed long y;
unsigned int w;

void main(void)
{
    x = ~(unsigned long)2UL;
    res[0] = x;
    res[1] = x >> 8;
    res[2] = x >> 16;
    res[3] = x >> 24;
    x = ~2UL;
    res[4] = x;
    res[5] = x >> 16;
    res[6] = x >> 24;
    a = 0x10;
    x = a | ~2UL;
    res[7] = x;
    res[8] = x >> 16;
    res[9] = x >> 24;
    x = a & ~(unsigned long)0x10;
    res[10] = x;
    a = 0x12345678;
    x = a & ~0xFFL;
    res[11] = x;
    res[12] = x >> 8;
    res[13] = x >> 16;
    res[14] = x >> 24;
    y = ~2;
    res[15] = y;
    res[16] = y >> 16;
    res[17] = y >> 24;
    x = ~0x0000FFFFUL;
    res[18] = x;
    res[19] = x >> 8;
    res[20] = x >> 16;
    res[21] = x >> 24;
    w = ~(unsigned char)5;
    res[22] = w;
    res[23] = w >> 8;
    x = ~(signed long)-70000;
    res[24] = x;
    res[25] = x >> 8;
    res[26] = x >> 16;
    res[27] = x >> 24;
    x = a ^ ~70000;
    res[28] = x;
    res[29] = x >> 8;
    res[30] = x >> 16;
    res[31] = x >> 24;
    while (1) {
        asm clrwdt
    }
}
