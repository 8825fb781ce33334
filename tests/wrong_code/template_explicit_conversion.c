/* Calls written with explicit template arguments whose own arguments need
   a conversion to the instance's parameters, beside calls that reach the
   same instance by deduction or by the same explicit arguments, in either
   order and from another function's body. The instance made first was
   not found again through the conversion, and a second one was made:
   "function f already defined". */
#include <system.h>

unsigned char res[64] @ 0x100;

typedef unsigned char u8;
typedef unsigned int u16;

template <class T> T next(T x) { return x + 1; }
template <class T> T twice(T x) { return x + x; }
template <class T, class U> U joined(T a, U b) { return (U)(a + b); }

u16 w = 0x1234;
char c = 5;
u8 x = 0x40;

u16 later(void) { return next<u16>(x) + twice<u16>(c); }

void main(void)
{
    u16 a = next(w);
    u16 b = next<u16>(c);
    u16 d = twice<u16>(c);
    u16 e = twice(w);
    u16 f = joined<u8>(c, w);
    u16 g = joined(x, w);
    u16 h = later();
    res[0] = (u8)a;
    res[1] = (u8)(a >> 8);
    res[2] = (u8)b;
    res[3] = (u8)d;
    res[4] = (u8)e;
    res[5] = (u8)(e >> 8);
    res[6] = (u8)f;
    res[7] = (u8)(f >> 8);
    res[8] = (u8)g;
    res[9] = (u8)h;
    while (1) {
        asm clrwdt
    }
}
