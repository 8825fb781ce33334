/* |, ^ of two constants of one width and different signs, in either
   order, under a cast and as an operand: the folded value keeps the sign
   of C's int (12 | -26 is -18, 0xFFEE as unsigned int). An int constant
   of 256 and more is held as an unsigned int, but C's int it stays:
   (long)(-14312 | 0x4000) is -14312, not 51224; 0x8000 is C's unsigned
   int, which makes the fold unsigned. */
#include <system.h>

unsigned char res[64] @ 0x100;

typedef long s32;

unsigned int u, d = 0x6C55;
int s;
s32 g1 = -1615434667;
unsigned long l;
long w;
signed char k0 = -68;

void main(void)
{
    u = (unsigned int)((12) | (-26));
    res[0] = u;
    res[1] = u >> 8;
    u = (unsigned int)((-26) | (12));
    res[2] = u;
    res[3] = u >> 8;
    u = (unsigned int)((0x10) ^ (-1));
    res[4] = u;
    res[5] = u >> 8;
    u = (unsigned int)(((unsigned int)((0b1100) | (-26))) % ((unsigned int)(((unsigned int)(g1)) | (0x1))));
    res[6] = u;
    res[7] = u >> 8;
    u = ((unsigned int)((12) | (-26))) / d;
    res[8] = u;
    s = (int)((200) | (-128)) + 1;
    res[9] = s;
    res[10] = s >> 8;
    l = (unsigned long)((unsigned int)((1000U) | (-300)));
    res[11] = l;
    res[12] = l >> 8;
    res[13] = l >> 16;
    res[14] = l >> 24;
    u = (unsigned int)((5) | (3));
    res[15] = u;
    res[16] = u >> 8;
    w = (long)(-14312 | 0x4000);
    res[17] = w;
    res[18] = w >> 8;
    res[19] = w >> 16;
    res[20] = w >> 24;
    w = (long)(-14312 ^ 0x2000);
    res[21] = w >> 16;
    w = (long)(0x7FFF ^ -1);
    res[22] = w >> 8;
    res[23] = w >> 24;
    w = (long)(k0 ? ((int)(-14312) | (int)(0x6824)) : 7);
    res[24] = w;
    res[25] = w >> 16;
    w = (long)(-5L | 0x4000);
    res[26] = w >> 24;
    while (1) {
        asm clrwdt
    }
}
