/* A minuend narrower than the subtrahend: 2 - u is computed at u's width,
   for constants and variables, signed and unsigned, under a cast or not;
   two bytes subtract as ints. */
#include <system.h>

unsigned char res[64] @ 0x100;

unsigned int u, r;
signed int s, t;
unsigned char c8;
signed char s8;
unsigned long ul, rl;
signed long sl, tl;
unsigned char b8, i8, r8;
unsigned char table[4];

void main(void)
{
    /* 25182 is 0x625E, so 2 - u drops below zero to -25180, which 16 bits hold as 0x9DA4; a borrow
       lost between the bytes would show in res[1]. */
    u = 25182;
    r = (unsigned int)(2 - u);
    res[0] = r;
    res[1] = r >> 8;
    s = 25182;
    t = (signed int)(2 - s);
    res[2] = t;
    res[3] = t >> 8;
    r = 300 - u;
    res[4] = r;
    res[5] = r >> 8;
    r = 2 - u;
    res[6] = r;
    res[7] = r >> 8;
    c8 = 2;
    r = (unsigned int)(c8 - u);
    res[8] = r;
    res[9] = r >> 8;
    /* s8 must widen with its sign: -2 - 25182 is 0x9DA0, while a zero-extended 254 would give
       0x9EA0, so only res[11] tells the two apart. */
    s8 = -2;
    t = (signed int)(s8 - s);
    res[10] = t;
    res[11] = t >> 8;
    tl = (signed long)(2 - s);
    res[12] = tl;
    res[13] = tl >> 8;
    res[14] = tl >> 16;
    res[15] = tl >> 24;
    ul = 100000;
    rl = (unsigned long)(2 - ul);
    res[16] = rl;
    res[17] = rl >> 8;
    res[18] = rl >> 16;
    res[19] = rl >> 24;
    sl = 100000;
    tl = (signed long)(c8 - sl);
    res[20] = tl;
    res[21] = tl >> 8;
    res[22] = tl >> 16;
    res[23] = tl >> 24;
    tl = (signed long)(s - sl);
    res[24] = tl;
    res[25] = tl >> 8;
    res[26] = tl >> 16;
    res[27] = tl >> 24;
    /* The cast cuts the difference to 16 bits; where int is wider, plain 2 - u would be -25180 and
       never equal 0x9DA4. */
    if ((unsigned int)(2 - u) == 0x9DA4)
        res[28] = 1;
    t = (signed int)(2 - s) / 2;
    res[29] = t;
    res[30] = t >> 8;
    c8 = 2;
    b8 = 5;
    /* Both bytes promote to int before subtracting, so 2 - 5 is -3 and widens to 0xFFFFFFFD, not
       0x000000FD. */
    tl = (signed long)(c8 - b8);
    res[31] = tl;
    res[32] = tl >> 8;
    res[33] = tl >> 24;
    /* -3 / 2 truncates toward zero to -1; an unsigned byte 253 would give 126. */
    t = (c8 - b8) / 2;
    res[34] = t;
    res[35] = t >> 8;
    if ((c8 - b8) < 0)
        res[36] = 1;
    tl = c8 - b8;
    res[37] = tl;
    res[38] = tl >> 24;
    table[0] = 11;
    table[1] = 22;
    table[2] = 33;
    i8 = 3;
    res[39] = table[i8 - 1];
    res[40] = table[i8 - 3];
    r8 = c8 - b8;
    res[41] = r8;
    while (1) {
        asm clrwdt
    }
}
