/* An inline callee's plain reference given an object that is no variable of
   its own: an array element at a run-time index (a byte, a word, a struct,
   with an index that calls a function), a member of such an element, what
   a pointer reaches (with the pointer stepped in the argument) and a
   member through a pointer. The body's writes through the reference reach
   that object; they went to a temporary and were lost. Neighbours stay. */
#include <system.h>

unsigned char res[64] @ 0x100;

typedef unsigned char u8;
typedef unsigned int u16;

struct P { u8 a, b; };

u8 a[4], i;
u8 *p;
u16 wa[3];
struct P sa[3];
struct P *sp;

inline void add(u8 &r, u8 v) { r = r + v; }
inline void add_word(u16 &r) { r += 0x0101; }
inline void grow(struct P &s) { s.a++; s.b += s.a; }
inline u8 twice(u8 &r) { r = r * 2; return r; }
u8 next(void) { i = i + 1; return i; }

void main(void)
{
    i = 2; a[1] = 1; a[2] = 5; add(a[i], 3); res[0] = a[2]; res[1] = a[1];
    p = &a[1]; a[1] = 7; add(*p, 1); res[2] = a[1];
    i = 1; sa[1].a = 0; sa[1].b = 4; add(sa[i].b, 2); res[3] = sa[1].b; res[4] = sa[1].a;
    sp = &sa[0]; sa[0].a = 9; add(sp->a, 1); res[5] = sa[0].a;
    i = 0; sa[0].a = 1; sa[0].b = 1; grow(sa[i]); res[6] = sa[0].a; res[7] = sa[0].b;
    i = 3; a[3] = 6; res[8] = twice(a[i]); res[9] = a[3];
    i = 1; wa[1] = 0x1010; add_word(wa[i]); res[10] = (u8)(wa[1] >> 8); res[11] = (u8)wa[1];
    p = a; a[0] = 1; a[1] = 2; add(*p++, 4); res[12] = a[0]; res[13] = a[1];
    res[14] = p == &a[1];
    i = 0; a[2] = 10; add(a[next() + 1], 5); res[15] = a[2]; res[16] = i;
    while (1) {
        asm clrwdt
    }
}
