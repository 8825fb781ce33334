/* Uses of templates whose arguments differ only in volatile: cb<volatile
   u8 *> beside cb<u8 *>, a full specialisation for volatile u8 * beside the
   primary, and a function template's instances for u8 * and for volatile
   u8 *, each with a count of its own, called with explicit arguments and
   by deduction. The argument's volatile was dropped from the instance's
   name, so that each pair was one instance: the plain use took the
   specialisation's members and the two functions shared one count. */
#include <system.h>

unsigned char res[64] @ 0x100;

typedef unsigned char u8;

template <class T> struct cb { T a; T b; };
template <class T> struct tag { u8 k; };
template <> struct tag<volatile u8 *> { u8 k; u8 more[2]; };

template <class T> u8 count(T x) { static u8 n; n = n + *x; return n; }

u8 x = 1;
cb<volatile u8 *> vp;
cb<u8 *> p;
tag<u8 *> plain;
tag<volatile u8 *> marked;

void main(void)
{
    u8 y = 2;
    vp.a = &x;
    vp.b = &y;
    p.a = &y;
    p.b = &x;
    *vp.a = 3;
    res[0] = *vp.a + *vp.b;
    res[1] = *p.a * *p.b;
    res[2] = sizeof(plain);
    res[3] = sizeof(marked);
    res[4] = sizeof(tag<u8 *>) + 0x10 * sizeof(tag<volatile u8 *>);
    plain.k = 4;
    marked.k = 5;
    marked.more[1] = 6;
    res[5] = plain.k + marked.k + marked.more[1];
    res[6] = count<u8 *>(p.a);
    res[7] = count<volatile u8 *>(vp.a);
    res[8] = count<u8 *>(p.a);
    res[9] = count(p.b);
    res[10] = count<volatile u8 *>(vp.b);
    while (1) {
        asm clrwdt
    }
}
