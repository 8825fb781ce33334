/* Unsigned division of the 14-bit run-time library: the quotient of n by d.

   The code generator calls these for '/' and '/=': parameter 0 holds the
   dividend, parameter 1 the divisor, both unsigned of the routine's width;
   signed operands arrive as magnitudes and the caller negates the quotient
   when exactly one operand was negative. The quotient is left in the return
   variable.

   Shift-and-subtract, one quotient bit per step: the dividend is shifted
   into the partial remainder r, and its freed low bit takes the quotient
   bit. After k steps r is below 2^k and below the divisor, so shifting it
   never loses a bit. These cores subtract with borrow by hand: the
   difference goes into t, and only a step without borrow keeps it.

   Division by zero is defined, never a hang: every step subtracts nothing
   and succeeds, so the quotient is all ones (0xFF, 0xFFFF, 0xFFFFFFFF). */
#include <ardix.h>

unsigned char __div_8_8(unsigned char n, unsigned char d)
{
    unsigned char r;
    unsigned char i;
    r = 0;
    i = 8;
    asm {
    div8_next:
        bcf STATUS, 0
        rlf _n, 1
        rlf _r, 1
        movf _d, 0
        subwf _r, 0
        btfss STATUS, 0
        goto div8_keep
        movwf _r
        bsf _n, 0
    div8_keep:
        decfsz _i, 1
        goto div8_next
    }
    return n;
}

unsigned short __div_16_16(unsigned short n, unsigned short d)
{
    unsigned short r;
    unsigned short t;
    unsigned char i;
    r = 0;
    i = 16;
    asm {
    div16_next:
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
        goto div16_keep
        movf _t, 0
        movwf _r
        movf _t+1, 0
        movwf _r+1
        bsf _n, 0
    div16_keep:
        decfsz _i, 1
        goto div16_next
    }
    return n;
}

unsigned long __div_32_32(unsigned long n, unsigned long d)
{
    unsigned long r;
    unsigned long t;
    unsigned char i;
    r = 0;
    i = 32;
    asm {
    div32_next:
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
        goto div32_keep
        movf _t, 0
        movwf _r
        movf _t+1, 0
        movwf _r+1
        movf _t+2, 0
        movwf _r+2
        movf _t+3, 0
        movwf _r+3
        bsf _n, 0
    div32_keep:
        decfsz _i, 1
        goto div32_next
    }
    return n;
}
