/* A constant dividend of 9 to 16 bits over a negative int, bare, cast and
   next to other operands: the division and the remainder are signed. */
#include <system.h>

unsigned char res[64] @ 0x100;

int d, q;
int ga0[8];
int g2;
signed char s;

void main(void)
{
    d = -6;
    q = 300 / d;
    res[0] = q;
    res[1] = q >> 8;
    q = 0x4949 / d;
    res[2] = q;
    res[3] = q >> 8;
    q = 0x4949 % d;
    res[4] = q;
    res[5] = q >> 8;
    d = -7;
    q = 300 % d;
    res[6] = q;
    res[7] = q >> 8;
    q = 32767 / d;
    res[8] = q;
    res[9] = q >> 8;
    q = 256 / d + 1000 / d;
    res[10] = q;
    res[11] = q >> 8;
    ga0[3] = -7;
    g2 = 3;
    q = (int)((0x4949) / ((int)(((int)((ga0[g2 & 7]) & (-2))) | (2L))));
    res[12] = q;
    res[13] = q >> 8;
    q = (int)((300) % ((int)(ga0[g2 & 7])));
    res[14] = q;
    res[15] = q >> 8;
    s = -3;
    q = 1000 / s;
    res[16] = q;
    res[17] = q >> 8;
    q = (int)0x7F00 / s;
    res[18] = q;
    res[19] = q >> 8;
    d = -300;
    q = 299 / d;
    res[20] = q;
    q = -600 / d;
    res[21] = q;
    q = 600 % d;
    res[22] = q;
    res[23] = q >> 8;
    while (1) {
        asm clrwdt
    }
}
