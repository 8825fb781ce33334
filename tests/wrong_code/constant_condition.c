/* A condition decided at translation inside parentheses: a comparison of
   two constants, or an && / || with a constant, as the condition of ?: and
   of if. The scope of the parentheses closes before the decided jump, so
   the false arm is taken when the comparison is false. */
#include <system.h>

unsigned char res[64] @ 0x100;

signed char c = -124;
unsigned char u = 5;
int i = -9;
long l;

void main(void)
{
    res[0] = (0 > 1) ? 7 : 9;
    res[1] = (1 > 0) ? 7 : 9;
    res[2] = (unsigned char)(((0x2) < (-1320297352L)) ? 0x11 : 0x22);
    res[3] = (unsigned char)(((-124) >= (0b1)) ? 0x33 : 0x44);
    res[4] = (unsigned char)(((1) == (5)) ? u : (unsigned char)(u + 1));
    res[5] = (unsigned char)((((signed char)c) && (0)) ? 0x55 : 0x66);
    l = (long)(((10) != (10)) ? (-2147483647L) : (382520217L));
    res[6] = (unsigned char)l;
    res[7] = (unsigned char)(l >> 8);
    res[8] = (unsigned char)(l >> 16);
    res[9] = (unsigned char)(l >> 24);
    i = (int)(((0) > (1)) ? (int)(i++) : (int)(i - 1));
    res[10] = (unsigned char)i;
    res[11] = (unsigned char)(i >> 8);
    if ((0 > 1))
        res[12] = 1;
    else
        res[12] = 2;
    if (((3) <= (2)) || (0))
        res[13] = 3;
    else
        res[13] = 4;
    while (1) {
        asm clrwdt
    }
}
