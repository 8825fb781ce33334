/* Unsigned remainder of the 14-bit run-time library: n modulo d.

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
        rlf _n, 1
        rlf _r, 1
        movf _d, 0
        subwf _r, 0
        btfss STATUS, 0
        goto rem8_keep
        movwf _r
        bsf _n, 0
    rem8_keep:
        decfsz _i, 1
        goto rem8_next
    }
    return r;
}

unsigned short __rem_16_16(unsigned short n, unsigned short d)
{
    unsigned short r;
    unsigned short t;
    unsigned char i;
    r = 0;
    i = 16;
    asm {
    rem16_next:
        bcf STATUS, 0
        rlf _n, 1
        rlf _n+1, 1
        rlf _r, 1
        rlf _r+1, 1
        movf _r, 0
        movwf _t
        movf _d, 0
        subwf _t, 1
        movf _r+1, 0
        movwf _t+1
        movf _d+1, 0
        btfss STATUS, 0
        incfsz _d+1, 0
        subwf _t+1, 1
        btfss STATUS, 0
        goto rem16_keep
        movf _t, 0
        movwf _r
        movf _t+1, 0
        movwf _r+1
        bsf _n, 0
    rem16_keep:
        decfsz _i, 1
        goto rem16_next
    }
    return r;
}

unsigned long __rem_32_32(unsigned long n, unsigned long d)
{
    unsigned long r;
    unsigned long t;
    unsigned char i;
    r = 0;
    i = 32;
    asm {
    rem32_next:
        bcf STATUS, 0
        rlf _n, 1
        rlf _n+1, 1
        rlf _n+2, 1
        rlf _n+3, 1
        rlf _r, 1
        rlf _r+1, 1
        rlf _r+2, 1
        rlf _r+3, 1
        movf _r, 0
        movwf _t
        movf _d, 0
        subwf _t, 1
        movf _r+1, 0
        movwf _t+1
        movf _d+1, 0
        btfss STATUS, 0
        incfsz _d+1, 0
        subwf _t+1, 1
        movf _r+2, 0
        movwf _t+2
        movf _d+2, 0
        btfss STATUS, 0
        incfsz _d+2, 0
        subwf _t+2, 1
        movf _r+3, 0
        movwf _t+3
        movf _d+3, 0
        btfss STATUS, 0
        incfsz _d+3, 0
        subwf _t+3, 1
        btfss STATUS, 0
        goto rem32_keep
        movf _t, 0
        movwf _r
        movf _t+1, 0
        movwf _r+1
        movf _t+2, 0
        movwf _r+2
        movf _t+3, 0
        movwf _r+3
        bsf _n, 0
    rem32_keep:
        decfsz _i, 1
        goto rem32_next
    }
    return r;
}
