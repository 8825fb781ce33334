/* '|', '&' and '^' of an unsigned and a signed operand of one width: C
   computes chars as int (0x81 | -2 is -1, 0x80 ^ 1 is 129 and 0x80 & -1 is
   128), and of two ints the unsigned one decides; the value is then
   compared, shifted, divided, widened or tested. */
#include <system.h>

unsigned char res[64] @ 0x100;

unsigned char u1 = 0x81, u2 = 0x80, u3 = 0xF0;
signed char s1 = -2, s2 = 0x41, s3 = 5;
unsigned int w1 = 0x8001;
int i1 = 3;

typedef long s32;

s32 widen(s32 x) { return x; }

void main(void)
{
    int r;
    long l;
    unsigned int ur;
    unsigned char n = 0;
    r = u1 | s1;
    res[0] = r;
    res[1] = r >> 8;
    l = s1 ^ u1;
    res[2] = l >> 16;
    res[3] = l >> 24;
    ur = u1 & s1;
    res[4] = ur;
    res[5] = ur >> 8;
    res[6] = (u1 | s1) < 0;
    res[7] = (s1 | u1) < 0;
    res[8] = (s2 | u2) > 0;
    res[9] = (u2 | s2) > 0;
    res[10] = (u2 ^ s2) > 0;
    res[11] = (s2 ^ u2) > 0;
    res[12] = (u2 & s1) > 100;
    res[13] = (s1 & u2) > 100;
    res[14] = (u1 | s1) >> 4;
    res[15] = (u1 | s1) >> 12;
    res[16] = (u2 ^ s2) >> 4;
    res[17] = (u1 ^ s1) / 3;
    res[18] = (u2 | s2) % 10;
    res[19] = (u3 ^ s3) >> 8;
    res[20] = (s3 & u3) == 0;
    if ((u1 | s1) < 0)
        res[21] = 1;
    if ((u2 ^ s2) > 128)
        res[22] = 1;
    if ((s1 & u1) >= 128)
        res[23] = 1;
    l = widen(u1 | s1);
    res[24] = l >> 24;
    l = widen(u2 ^ s2);
    res[25] = l;
    res[26] = l >> 8;
    l = (long)(u2 | s2);
    res[27] = l >> 8;
    res[28] = (u1 | -2) < 0;
    res[29] = (u2 ^ -1) < -128;
    res[30] = (s2 | 0x80) > 0;
    res[31] = (s2 ^ 200) > 0;
    res[32] = (s2 & 200) > 0;
    res[33] = (5 | s1) < 0;
    res[34] = (u2 & -2) > 100;
    res[35] = (0x80 | s2) >> 4;
    res[36] = (w1 | i1) > 0;
    res[37] = (i1 | w1) > 0;
    res[38] = (i1 ^ w1) >> 12;
    res[39] = (w1 & i1) >> 1;
    for (r = 0; r < 4; r++)
        if ((u2 | (signed char)r) > 0)
            ++n;
    res[40] = n;
    res[41] = ((u1 | s1) < 0) ? 7 : 9;
    while (1) {
        asm clrwdt
    }
}
