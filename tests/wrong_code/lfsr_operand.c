/* lfsr names an FSR and a variable: the FSR's number is no byte of the
   variable. An inline function's reference parameter bound to a member or
   an element loads the address of that part; a by-value parameter whose
   address lfsr loads keeps the value stored into it. */
#include <system.h>

unsigned char res[64] @ 0x100;

typedef unsigned char u8;

struct st { u8 m0, m1, m2, m3, m4, m5, m6; } s;
u8 arr[6];
unsigned int words[3];
u8 a;
u8 g;
#ifdef _PIC18
volatile u8 indf1 @ 0xFE7;
#endif

inline u8 read0(u8 &x)
{
#ifdef _PIC18
    asm {
        lfsr 0, _x
        movf _indf, 0
        movwf _g
    }
#else
    g = x;
#endif
    return g;
}

inline u8 read1(u8 &x)
{
#ifdef _PIC18
    asm {
        lfsr 1, _x
        movf _indf1, 0
        movwf _g
    }
#else
    g = x;
#endif
    return g;
}

inline u8 high0(unsigned int &x)
{
#ifdef _PIC18
    asm {
        lfsr 0, _x
        movlw 1
        movf _sys_plusw0, 0
        movwf _g
    }
#else
    g = (u8)(x >> 8);
#endif
    return g;
}

inline u8 copy1(u8 x)
{
#ifdef _PIC18
    asm {
        lfsr 1, _x
        movf _indf1, 0
        movwf _g
    }
#else
    g = x;
#endif
    return g;
}

void main(void)
{
    s.m0 = 1;
    s.m1 = 2;
    s.m2 = 3;
    words[2] = 0x1234;
    s.m5 = 5;
    s.m6 = 6;
    arr[3] = 33;
    arr[5] = 55;
    a = 9;
    res[0] = read0(a);
    res[1] = read0(s.m6);
    res[2] = read0(s.m2);
    res[3] = read1(s.m1);
    res[4] = read1(arr[3]);
    res[5] = read1(arr[5]);
    res[6] = high0(words[2]);
    res[7] = copy1((u8)(a + 4));
    res[8] = copy1(s.m5);
    res[9] = read0(s.m0);
    while (1) {
        asm clrwdt
    }
}
