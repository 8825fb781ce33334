/* Signed division and remainder by a negative divisor, constant or
   variable, of 8, 16 and 32 bits; the quotient takes C's common type even
   when the dividend is an unsigned or narrower constant. */
#include <system.h>

unsigned char res[64] @ 0x100;

signed int v, b, w;
signed char n8;
unsigned char u8, r8;
signed long lv, lb;

void constant_dividends(void)
{
    v = -8128;
    /* Signed, this is -4 (0xFFFC); with -8128 read as the unsigned 57408 the quotient would be 0. */
    b = 32766 / v;
    res[0] = b;
    res[1] = b >> 8;
    b = 100 / -7;
    res[2] = b;
    res[3] = b >> 8;
    b = -100 / 7;
    res[4] = b;
    res[5] = b >> 8;
    b = 1000 / -300;
    res[6] = b;
    res[7] = b >> 8;
    r8 = 100 / -7;
    res[8] = r8;
    /* The remainder takes the dividend's sign: 2 here, but -2 for -100 % v further down. */
    b = 100 % -7;
    res[9] = b;
    res[10] = b >> 8;
    v = -7;
    b = 100 / v;
    res[11] = b;
    res[12] = b >> 8;
    b = 100 % v;
    res[13] = b;
    res[14] = b >> 8;
    b = -100 % v;
    res[15] = b;
    res[16] = b >> 8;
}

void variable_dividends(void)
{
    w = 32766;
    v = -8128;
    b = w / v;
    res[17] = b;
    res[18] = b >> 8;
    /* Overwrites w, so it has to follow the plain division that still needs 32766. */
    w /= v;
    res[19] = w;
    res[20] = w >> 8;
    n8 = -7;
    b = 100 / n8;
    res[21] = b;
    res[22] = b >> 8;
    /* 200 has the top bit set yet must widen as 200, not -56: 200 / -3 is -66 (0xFFBE). */
    u8 = 200;
    v = -3;
    b = u8 / v;
    res[23] = b;
    res[24] = b >> 8;
    b = u8 / n8;
    res[25] = b;
    res[26] = b >> 8;
    lv = -70000;
    /* -14, which leaves 1000000 - 980000 = 20000 (0x4E20) for the remainder below. */
    lb = 1000000L / lv;
    res[27] = lb;
    res[28] = lb >> 8;
    res[29] = lb >> 16;
    res[30] = lb >> 24;
    lb = 1000000L % lv;
    res[31] = lb;
    res[32] = lb >> 8;
    res[33] = lb >> 16;
    res[34] = lb >> 24;
    lb = lv / -3;
    res[35] = lb;
    res[36] = lb >> 8;
    res[37] = lb >> 16;
    res[38] = lb >> 24;
    b = 32766 / -8128;
    res[39] = b;
    res[40] = b >> 8;
}

/* The two calls share v and b, but each function sets what it reads and fills its own part of res. */
void main(void)
{
    constant_dividends();
    variable_dividends();
    while (1) {
        asm clrwdt
    }
}
