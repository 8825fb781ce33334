/* An operand read through a pointer next to one that calls a function,
   written first: the call moves FSR0, so the operand is read after it
   (it was read where the callee left FSR0). Reached through a pointer
   variable and an array pointer at a negative index, under every
   operator. */
#include <system.h>

unsigned char res[64] @ 0x100;

int g0 = -235;
unsigned int g4 = 30609;
int r;
signed char ix = -1;
signed char ga0[4] = {11, 12, 3, 6};
signed char *gp0;
signed char *an0;
unsigned int *gp1;

/* 3, read through a pointer */
signed char f2(void)
{
    return *gp0 - 3;
}

void main(void)
{
    gp0 = &ga0[3];
    an0 = &ga0[3];
    gp1 = &g4;
    r = *gp1 + f2();
    res[0] = r;
    res[1] = r >> 8;
    r = an0[ix] + f2();
    res[2] = r;
    res[3] = r >> 8;
    r = *gp1 - f2();
    res[4] = r;
    res[5] = r >> 8;
    r = an0[ix] - f2();
    res[6] = r;
    res[7] = r >> 8;
    r = *gp1 & f2();
    res[8] = r;
    res[9] = r >> 8;
    r = an0[ix] & f2();
    res[10] = r;
    res[11] = r >> 8;
    r = *gp1 | f2();
    res[12] = r;
    res[13] = r >> 8;
    r = an0[ix] | f2();
    res[14] = r;
    res[15] = r >> 8;
    r = *gp1 ^ f2();
    res[16] = r;
    res[17] = r >> 8;
    r = an0[ix] ^ f2();
    res[18] = r;
    res[19] = r >> 8;
    r = *gp1 * f2();
    res[20] = r;
    res[21] = r >> 8;
    r = an0[ix] * f2();
    res[22] = r;
    res[23] = r >> 8;
    r = *gp1 / f2();
    res[24] = r;
    res[25] = r >> 8;
    r = an0[ix] / f2();
    res[26] = r;
    res[27] = r >> 8;
    r = *gp1 % f2();
    res[28] = r;
    res[29] = r >> 8;
    r = an0[ix] % f2();
    res[30] = r;
    res[31] = r >> 8;
    r = *gp1 << f2();
    res[32] = r;
    res[33] = r >> 8;
    r = an0[ix] << f2();
    res[34] = r;
    res[35] = r >> 8;
    r = *gp1 >> f2();
    res[36] = r;
    res[37] = r >> 8;
    r = an0[ix] >> f2();
    res[38] = r;
    res[39] = r >> 8;
    r = *gp1 == f2();
    res[40] = r;
    res[41] = r >> 8;
    r = an0[ix] == f2();
    res[42] = r;
    res[43] = r >> 8;
    r = *gp1 > f2();
    res[44] = r;
    res[45] = r >> 8;
    r = an0[ix] > f2();
    res[46] = r;
    res[47] = r >> 8;
    r = f2() - *gp1;
    res[48] = r;
    res[49] = r >> 8;
    r = gp1[0] - f2();
    res[50] = r;
    res[51] = r >> 8;
    res[52] = g0;
    res[53] = g0 >> 8;
    res[54] = ga0[3];
    while (1) {
        asm clrwdt
    }
}
