/* Unsigned remainder of the run-time library: n modulo d.

   The code generator calls these for '%' and '%=': parameter 0 holds the
   dividend, parameter 1 the divisor, both unsigned of the routine's width;
   signed operands arrive as magnitudes and the caller gives the remainder
   the dividend's sign. The remainder is left in the return variable.

   The same shift-and-subtract as the division, keeping the partial
   remainder instead of the quotient.

   Division by zero is defined, never a hang: every step subtracts zero,
   so the remainder is the dividend. */
#include <ardix.h>

unsigned char __rem_8_8(unsigned char n, unsigned char d)
{
    unsigned char r;
    unsigned char i;
    r = 0;
    i = 8;
    asm {
    rem8_next:
        bcf STATUS, 0
        rlcf _n, 1
        rlcf _r, 1
        movf _d, 0
        subwf _r, 0
        bnc rem8_keep
        movf _d, 0
        subwf _r, 1
        bsf _n, 0
    rem8_keep:
        decfsz _i, 1
        bra rem8_next
    }
    return r;
}

unsigned short __rem_16_16(unsigned short n, unsigned short d)
{
    unsigned short r;
    unsigned char i;
    r = 0;
    i = 16;
    asm {
    rem16_next:
        bcf STATUS, 0
        rlcf _n, 1
        rlcf _n+1, 1
        rlcf _r, 1
        rlcf _r+1, 1
        movf _d, 0
        subwf _r, 0
        movf _d+1, 0
        subwfb _r+1, 0
        bnc rem16_keep
        movf _d, 0
        subwf _r, 1
        movf _d+1, 0
        subwfb _r+1, 1
        bsf _n, 0
    rem16_keep:
        decfsz _i, 1
        bra rem16_next
    }
    return r;
}

unsigned long __rem_32_32(unsigned long n, unsigned long d)
{
    unsigned long r;
    unsigned char i;
    r = 0;
    i = 32;
    asm {
    rem32_next:
        bcf STATUS, 0
        rlcf _n, 1
        rlcf _n+1, 1
        rlcf _n+2, 1
        rlcf _n+3, 1
        rlcf _r, 1
        rlcf _r+1, 1
        rlcf _r+2, 1
        rlcf _r+3, 1
        movf _d, 0
        subwf _r, 0
        movf _d+1, 0
        subwfb _r+1, 0
        movf _d+2, 0
        subwfb _r+2, 0
        movf _d+3, 0
        subwfb _r+3, 0
        bnc rem32_keep
        movf _d, 0
        subwf _r, 1
        movf _d+1, 0
        subwfb _r+1, 1
        movf _d+2, 0
        subwfb _r+2, 1
        movf _d+3, 0
        subwfb _r+3, 1
        bsf _n, 0
    rem32_keep:
        decfsz _i, 1
        bra rem32_next
    }
    return r;
}
