/* Multiplication of the 14-bit run-time library. These cores have no
   multiplier: every product of the generated code is a call of one of these
   routines, named by the widths and signs of its two parameters and, where
   it differs from their product's, of its result ("__16": the low 16 bits).

   Parameter 0 holds the left-hand factor of the source, parameter 1 the
   right-hand one. The low N bits of a product depend on the factors' low N
   bits only, so each routine extends its factors to the width of its result
   (by their signs) and leaves the rest to one unsigned shift-and-add loop of
   that width: a factor bit shifted out of b adds the shifted a into r. */
#include <ardix.h>

unsigned char __mul_8_8__8(unsigned char a, unsigned char b)
{
    unsigned char r;
    unsigned char i;
    r = 0;
    i = 8;
    asm {
    mul8_next:
        bcf STATUS, 0
        rrf _b, 1
        btfss STATUS, 0
        goto mul8_shift
        movf _a, 0
        addwf _r, 1
    mul8_shift:
        bcf STATUS, 0
        rlf _a, 1
        decfsz _i, 1
        goto mul8_next
    }
    return r;
}

unsigned short __mul_16u_16u__16(unsigned short a, unsigned short b)
{
    unsigned short r;
    unsigned char i;
    r = 0;
    i = 16;
    asm {
    mul16_next:
        bcf STATUS, 0
        rrf _b+1, 1
        rrf _b, 1
        btfss STATUS, 0
        goto mul16_shift
        movf _a, 0
        addwf _r, 1
        movf _a+1, 0
        btfsc STATUS, 0
        incfsz _a+1, 0
        addwf _r+1, 1
    mul16_shift:
        bcf STATUS, 0
        rlf _a, 1
        rlf _a+1, 1
        decfsz _i, 1
        goto mul16_next
    }
    return r;
}

unsigned long __mul_32u_32u(unsigned long a, unsigned long b)
{
    unsigned long r;
    unsigned char i;
    r = 0;
    i = 32;
    asm {
    mul32_next:
        bcf STATUS, 0
        rrf _b+3, 1
        rrf _b+2, 1
        rrf _b+1, 1
        rrf _b, 1
        btfss STATUS, 0
        goto mul32_shift
        movf _a, 0
        addwf _r, 1
        movf _a+1, 0
        btfsc STATUS, 0
        incfsz _a+1, 0
        addwf _r+1, 1
        movf _a+2, 0
        btfsc STATUS, 0
        incfsz _a+2, 0
        addwf _r+2, 1
        movf _a+3, 0
        btfsc STATUS, 0
        incfsz _a+3, 0
        addwf _r+3, 1
    mul32_shift:
        bcf STATUS, 0
        rlf _a, 1
        rlf _a+1, 1
        rlf _a+2, 1
        rlf _a+3, 1
        decfsz _i, 1
        goto mul32_next
    }
    return r;
}

/* 16-bit products of two bytes: the bytes widened into x and y. */
unsigned short __mul_8u_8u(unsigned char a, unsigned char b)
{
    unsigned short x;
    unsigned short y;
    asm {
        movf _a, 0
        movwf _x
        clrf _x+1
        movf _b, 0
        movwf _y
        clrf _y+1
    }
    return __mul_16u_16u__16(x, y);
}

int __mul_8s_8u(signed char a, unsigned char b)
{
    unsigned short x;
    unsigned short y;
    asm {
        movf _a, 0
        movwf _x
        clrf _x+1
        btfsc _a, 7
        decf _x+1, 1
        movf _b, 0
        movwf _y
        clrf _y+1
    }
    return __mul_16u_16u__16(x, y);
}

int __mul_8s_8s(signed char a, signed char b)
{
    unsigned short x;
    unsigned short y;
    asm {
        movf _a, 0
        movwf _x
        clrf _x+1
        btfsc _a, 7
        decf _x+1, 1
        movf _b, 0
        movwf _y
        clrf _y+1
        btfsc _b, 7
        decf _y+1, 1
    }
    return __mul_16u_16u__16(x, y);
}

/* The low 16 bits of 16-bit products: the signs do not matter. */
int __mul_16s_16s__16(int a, int b)
{
    return __mul_16u_16u__16(a, b);
}

int __mul_16s_16u__16(int a, unsigned short b)
{
    return __mul_16u_16u__16(a, b);
}

/* 32-bit products of two 16-bit factors: widened into x and y. */
unsigned long __mul_16u_16u(unsigned short a, unsigned short b)
{
    unsigned long x;
    unsigned long y;
    asm {
        movf _a, 0
        movwf _x
        movf _a+1, 0
        movwf _x+1
        clrf _x+2
        clrf _x+3
        movf _b, 0
        movwf _y
        movf _b+1, 0
        movwf _y+1
        clrf _y+2
        clrf _y+3
    }
    return __mul_32u_32u(x, y);
}

long __mul_16s_16u(int a, unsigned short b)
{
    unsigned long x;
    unsigned long y;
    asm {
        movf _a, 0
        movwf _x
        movf _a+1, 0
        movwf _x+1
        clrf _x+2
        btfsc _a+1, 7
        decf _x+2, 1
        movf _x+2, 0
        movwf _x+3
        movf _b, 0
        movwf _y
        movf _b+1, 0
        movwf _y+1
        clrf _y+2
        clrf _y+3
    }
    return __mul_32u_32u(x, y);
}

long __mul_16s_16s(int a, int b)
{
    unsigned long x;
    unsigned long y;
    asm {
        movf _a, 0
        movwf _x
        movf _a+1, 0
        movwf _x+1
        clrf _x+2
        btfsc _a+1, 7
        decf _x+2, 1
        movf _x+2, 0
        movwf _x+3
        movf _b, 0
        movwf _y
        movf _b+1, 0
        movwf _y+1
        clrf _y+2
        btfsc _b+1, 7
        decf _y+2, 1
        movf _y+2, 0
        movwf _y+3
    }
    return __mul_32u_32u(x, y);
}

/* The code generator passes both factors of a 32-bit product as unsigned
   32-bit values. */
long __mul_32s_32s(unsigned long a, unsigned long b)
{
    return __mul_32u_32u(a, b);
}
