/* Multiplication of the run-time library: the low bits of a * b, as wide as
   the routine.

   The code generator calls these for '*' where the hardware multiplier
   alone does not give the result: parameter 0 holds the first factor,
   parameter 1 the second, both already extended to the routine's width by
   the caller (sign-extended when signed). The low bits of a product do not
   depend on the signs, so one unsigned routine serves both. The product is
   left in the return variable.

   The product is summed from the 8x8 products of the hardware multiplier
   (PRODH:PRODL) whose weight lies inside the result. */
#include <ardix.h>

unsigned char __mul_8_8(unsigned char a, unsigned char b)
{
    unsigned char r;
    asm {
        movf _a, 0
        mulwf _b
        movff PRODL, _r
    }
    return r;
}

unsigned short __mul_16_16(unsigned short a, unsigned short b)
{
    unsigned short r;
    asm {
        movf _a, 0
        mulwf _b
        movff PRODL, _r
        movff PRODH, _r+1
        movf _a, 0
        mulwf _b+1
        movf PRODL, 0
        addwf _r+1, 1
        movf _a+1, 0
        mulwf _b
        movf PRODL, 0
        addwf _r+1, 1
    }
    return r;
}

unsigned long __mul_32_32(unsigned long a, unsigned long b)
{
    unsigned long r;
    asm {
        movf _a, 0
        mulwf _b
        movff PRODL, _r
        movff PRODH, _r+1
        clrf _r+2
        clrf _r+3
        movf _a, 0
        mulwf _b+1
        movf PRODL, 0
        addwf _r+1, 1
        movf PRODH, 0
        addwfc _r+2, 1
        movlw 0
        addwfc _r+3, 1
        movf _a+1, 0
        mulwf _b
        movf PRODL, 0
        addwf _r+1, 1
        movf PRODH, 0
        addwfc _r+2, 1
        movlw 0
        addwfc _r+3, 1
        movf _a, 0
        mulwf _b+2
        movf PRODL, 0
        addwf _r+2, 1
        movf PRODH, 0
        addwfc _r+3, 1
        movf _a+1, 0
        mulwf _b+1
        movf PRODL, 0
        addwf _r+2, 1
        movf PRODH, 0
        addwfc _r+3, 1
        movf _a+2, 0
        mulwf _b
        movf PRODL, 0
        addwf _r+2, 1
        movf PRODH, 0
        addwfc _r+3, 1
        movf _a, 0
        mulwf _b+3
        movf PRODL, 0
        addwf _r+3, 1
        movf _a+1, 0
        mulwf _b+2
        movf PRODL, 0
        addwf _r+3, 1
        movf _a+2, 0
        mulwf _b+1
        movf PRODL, 0
        addwf _r+3, 1
        movf _a+3, 0
        mulwf _b
        movf PRODL, 0
        addwf _r+3, 1
    }
    return r;
}
