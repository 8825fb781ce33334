/* A destination reached through a pointer, assigned with a compound
   operator a value that calls a function: the function moves FSR0, so
   the destination's address is taken after the call (it was taken before,
   and the result went where the callee left FSR0, over a global that
   nothing writes). Reached through a pointer variable and an array
   pointer at a negative index, inside a switch of a function called for
   its value. */
#include <system.h>

unsigned char res[64] @ 0x100;

int g0 = -235;
unsigned int g4;
unsigned char g6;
signed char ix = -2;
signed char ga0[4] = {11, 12, 13, 6};
signed char *gp0;
signed char *an0;
unsigned int *gp1;
unsigned char *gp2;

/* 3, read through a pointer */
signed char f2(void)
{
    return *gp0 - 3;
}

unsigned int f3(void)
{
    switch (*gp1) {
    default:
        *gp1 &= (unsigned int)(f2());
    }
    return 7;
}

void main(void)
{
    unsigned int l0;
    gp0 = &ga0[3];
    an0 = &ga0[3];
    gp1 = &g4;
    gp2 = &g6;
    g4 = 30609;
    *gp1 += f2();
    res[0] = g4;
    res[1] = g4 >> 8;
    g4 = 30609;
    *gp1 -= f2();
    res[2] = g4;
    res[3] = g4 >> 8;
    g4 = 30609;
    *gp1 &= f2();
    res[4] = g4;
    res[5] = g4 >> 8;
    g4 = 30609;
    *gp1 |= f2();
    res[6] = g4;
    res[7] = g4 >> 8;
    g4 = 30609;
    *gp1 <<= f2();
    res[8] = g4;
    res[9] = g4 >> 8;
    g4 = 30609;
    *gp1 >>= f2();
    res[10] = g4;
    res[11] = g4 >> 8;
    g4 = 30609;
    *gp1 *= f2();
    res[12] = g4;
    res[13] = g4 >> 8;
    g4 = 30609;
    *gp1 /= f2();
    res[14] = g4;
    res[15] = g4 >> 8;
    g4 = 30609;
    *gp1 %= f2();
    res[16] = g4;
    res[17] = g4 >> 8;
    g6 = 77;
    *gp2 += f2();
    res[18] = g6;
    g6 = 77;
    *gp2 &= f2();
    res[19] = g6;
    g6 = 77;
    *gp2 <<= f2();
    res[20] = g6;
    g6 = 77;
    *gp2 /= f2();
    res[21] = g6;
    ga0[1] = 100;
    an0[ix] -= f2();
    res[22] = ga0[1];
    g4 = 30609;
    l0 = f3();
    res[23] = g4;
    res[24] = g4 >> 8;
    res[25] = l0;
    res[26] = an0[(int)(signed char)((g4 & 3) - 3)];
    res[27] = g0;
    res[28] = g0 >> 8;
    res[29] = ga0[0];
    res[30] = ga0[3];
    while (1) {
        asm clrwdt
    }
}
