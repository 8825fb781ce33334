/* Function templates called with explicit arguments for their first
   parameters and the rest deduced from the call's arguments, and
   templates whose parameters the function's parameters name in another
   order or more than once. Explicit arguments had to be complete, and
   deduction bound the template's parameters to the call's arguments by
   place: sw(w, x) took U from w. */
#include <system.h>

unsigned char res[64] @ 0x100;

typedef unsigned char u8;
typedef unsigned int u16;

template <class T, class U> U addw(T a, U b) { return (U)(a + b); }
template <class U, class T> u8 sw(T a, U b) { return sizeof(a) + 0x10 * sizeof(b); }
template <class T> T larger(T a, T b) { return a > b ? a : b; }

u8 x = 5;
u16 w = 0x1234;

void main(void)
{
    res[0] = (u8)addw<u8>(x, w);
    res[1] = (u8)(addw<u8>(x, w) >> 8);
    res[2] = sw(w, x);
    res[3] = sw(x, w);
    res[4] = (u8)addw<u16>(w, x);
    res[5] = (u8)(addw<u16>(w, x) >> 8);
    res[6] = larger(x, (u8)9);
    res[7] = (u8)(larger(w, (u16)0x2000) >> 8);
    while (1) {
        asm clrwdt
    }
}
