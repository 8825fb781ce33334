/* Signed '/' and '%' by constants as wide as the dividend or wider: the
   constant is an int or a long as C types it, so the operation is signed;
   a cast on the constant decides its type too. */
#include <system.h>

unsigned char res[64] @ 0x100;

signed int a, e, q;
signed long f, lq;
signed char c;
unsigned long uq;

void by_int_constants(void)
{
    a = -4;
    a = a / 820;
    res[0] = a;
    res[1] = a >> 8;
    a = -4;
    q = a / 256;
    res[2] = q;
    res[3] = q >> 8;
    e = -1000;
    e = e % (signed int)300;
    res[4] = e;
    res[5] = e >> 8;
    a = -1000;
    q = a / 255;
    res[6] = q;
    res[7] = q >> 8;
    q = a / 7;
    res[8] = q;
    res[9] = q >> 8;
    q = a / (-300);
    res[10] = q;
    res[11] = q >> 8;
    a = -4321;
    q = a % 1000;
    res[12] = q;
    res[13] = q >> 8;
    a = -4;
    q = a / 40000;
    res[14] = q;
    res[15] = q >> 8;
}

void by_long_constants(void)
{
    f = -4;
    f = f / 70000L;
    res[16] = f;
    res[17] = f >> 8;
    res[18] = f >> 16;
    res[19] = f >> 24;
    f = -100000;
    lq = f % 70000;
    res[20] = lq;
    res[21] = lq >> 8;
    res[22] = lq >> 16;
    res[23] = lq >> 24;
    lq = f / 3000;
    res[24] = lq;
    res[25] = lq >> 8;
    res[26] = lq >> 16;
    res[27] = lq >> 24;
    a = -4;
    uq = a / (unsigned long)820;
    res[28] = uq;
    res[29] = uq >> 8;
    res[30] = uq >> 16;
    res[31] = uq >> 24;
}

void compound_and_narrow(void)
{
    a = -4;
    a /= 820;
    res[32] = a;
    res[33] = a >> 8;
    e = -1000;
    e %= 300;
    res[34] = e;
    res[35] = e >> 8;
    f = -4;
    f /= 70000;
    res[36] = f;
    res[37] = f >> 24;
    c = -100;
    q = c / 300;
    res[38] = q;
    res[39] = q >> 8;
    q = c % 300;
    res[40] = q;
    res[41] = q >> 8;
    c = -128;
    q = c / -1;
    res[42] = q;
    res[43] = q >> 8;
    c = -100;
    c /= 30;
    res[44] = c;
}

void main(void)
{
    by_int_constants();
    by_long_constants();
    compound_and_narrow();
    while (1) {
        asm clrwdt
    }
}
