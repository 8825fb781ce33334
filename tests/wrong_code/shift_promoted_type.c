/* A shift has the type of its left operand as C promotes it: a char
   shifted either way is an int, whatever type the count has, a wider
   value keeps its own type however far it is shifted, and a literal or a
   cast constant shifts as its written type; used in / and % and in
   comparisons. (Only forms whose value a host with a 32-bit int
   computes alike.) */
#include <system.h>

unsigned char res[64] @ 0x100;

unsigned char uc = 5, n3 = 3, n1 = 1;
signed char sc = -3;
int r;
unsigned int ui = 5;
long l = -9, m1 = -1, m2 = -2, q;
unsigned long ul = 0xFFFFFF00;
typedef unsigned long uwide;

void main(void)
{
    r = (uc << 3) / -2;
    res[0] = r;
    res[1] = r >> 8;
    r = (uc << n3) / -2;
    res[2] = r;
    res[3] = r >> 8;
    r = (uc << 3) % -3;
    res[4] = r;
    res[5] = r >> 8;
    res[6] = (uc << 3) < -1;
    res[7] = (uc << n3) > -1;
    r = (uc << 3L) / -2;
    res[8] = r;
    res[9] = r >> 8;
    r = (uc << (long)n3) / -2;
    res[10] = r;
    res[11] = r >> 8;
    r = (uc << (signed char)n3) / -2;
    res[12] = r;
    res[13] = r >> 8;
    r = (uc << (unsigned int)n3) / -2;
    res[14] = r;
    res[15] = r >> 8;
    res[16] = (uc << 9L) < -1;
    r = (sc << 3) / -2;
    res[17] = r;
    res[18] = r >> 8;
    r = (uc >> 1) / -2;
    res[19] = r;
    res[20] = r >> 8;
    res[21] = (uc >> n1) < -1;
    res[22] = (ui << 2) < m1;
    q = (ui << 2) / m2;
    res[23] = q;
    res[24] = q >> 8;
    res[25] = q >> 16;
    res[26] = q >> 24;
    res[27] = (ul >> 16) < m1;
    q = (ul >> 16) / m2;
    res[28] = q;
    res[29] = q >> 8;
    res[30] = q >> 16;
    res[31] = q >> 24;
    res[32] = (ul >> 24) < m1;
    res[33] = (l >> 24) < ui;
    res[34] = (l >> 16) < ui;
    res[35] = ((uwide)3 >> n1) < m1;
    res[36] = (3UL >> n1) < m1;
    r = (200 << n1) / -3;
    res[37] = r;
    res[38] = r >> 8;
    while (1) {
        asm clrwdt
    }
}
