/* A quotient, a remainder or a product of an int or a char by a long
   constant or a long variable has C's long type however small its value:
   (g2 / 4UL) - 1 is 0xFFFFFFFF, not 0xFFFF, and goes on so through '+',
   '<<', '~', a comparison and a product. So does an unsigned char divided
   by an unsigned int constant, which is not below 0 once 1 is taken from
   it. An operand that x * 1UL, x + 0u, x / 1UL or 0UL * x leaves takes
   the type of the whole operation as well, one read through a pointer
   too. (Only forms whose value a host with a 64-bit long and a 32-bit
   int computes alike.) */
#include <system.h>

unsigned char res[64] @ 0x100;

unsigned int g2 = 2, u9 = 9;
unsigned long l4 = 4;
int s2 = 2, sm = -7;
unsigned char c2 = 2;
signed char sc = -3;
unsigned int *p;

void main(void)
{
    p = &g2;
    res[0] = ((g2 / 4UL) - 1) >> 24;
    res[1] = ((g2 % 4UL) - 3) >> 24;
    res[2] = ((g2 * 1UL) - 3) >> 24;
    res[3] = ((g2 % 4UL) + 0xFFFF) >> 16;
    res[4] = ((u9 / 4UL) + 0xFFFF) >> 16;
    res[5] = ((g2 / 1UL) << 15) >> 16;
    res[6] = ((g2 * 1UL) << 15) >> 16;
    res[7] = ((g2 / 4UL) - 1) > 0xFFFF;
    res[8] = ((g2 * 1UL) - 3) > 0xFFFF;
    res[9] = ((g2 / (unsigned long)4) - 1) >> 24;
    res[10] = ((g2 / 4L) - 1) >> 24;
    res[11] = ((u9 / 4UL) * 0x8000) >> 16;
    res[12] = ~(g2 / 4UL) >> 24;
    res[13] = ((g2 / l4) - 1) >> 24;
    res[14] = ((g2 % l4) - 3) >> 24;
    res[15] = ((sm / 2L) - 0x7FFF) >> 24;
    res[16] = ((sc / 2L) - 0x7FFF - 2) > 0;
    res[17] = ((c2 / 4UL) - 1) > 0xFFFF;
    res[18] = ((c2 % 4UL) - 3) > 0xFFFF;
    res[19] = ((c2 / 4u) - 1) < 0;
    res[20] = ((c2 % 4u) - 3) < 0;
    res[21] = ((g2 + 0UL) - 3) >> 24;
    res[22] = ((0UL + g2) - 3) >> 24;
    res[23] = ((g2 - 0UL) - 3) >> 24;
    res[24] = ((1UL * g2) - 3) >> 24;
    res[25] = ((s2 * 1u) - 3) < 0;
    res[26] = ((g2 * 0UL) - 1) > 0xFFFF;
    res[27] = ((0UL / g2) - 1) > 0xFFFF;
    res[28] = ((0UL + 5) - 6) > 0xFFFF;
    res[29] = ((5 * 1UL) - 6) > 0xFFFF;
    res[30] = ((c2 * 1u) - 3) < 0;
    res[31] = ((c2 + 0u) - 3) < 0;
    res[32] = ((sc / 1u) - 3) < 0;
    res[33] = ((sm * 1L) - 0x7FFF) >> 24;
    res[34] = (unsigned long)((g2 / 4UL) - 1) >> 24;
    res[35] = ((*p * 1UL) - 3) >> 24;
    while (1) {
        asm clrwdt
    }
}
