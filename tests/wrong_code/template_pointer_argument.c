/* Uses of struct templates whose arguments differ only in pointer levels
   or const: cb<u8 *> beside cb<u8>, cb<const u8> beside cb<u8>, pointers to
   pointers, a function template's instances for u16 and u16 *, and a
   partial specialisation for pointers beside the primary. Instances were
   named after the argument's name alone, so that cb<u8 *> and cb<u8> were
   one type and the members of one of them had the other's size; the
   specialisation's parameter took the whole argument (T was u8 * in
   cb<u8 *>, its member "T *p" a pointer to a pointer). */
#include <system.h>

unsigned char res[64] @ 0x100;

typedef unsigned char u8;
typedef unsigned int u16;

template <class T> struct cb { T a; T b; };
template <class T> struct ptr_pair { T *p; u8 k; };
template <class T> struct ptr_pair<T *> { T *p; T *q; u8 k; };

template <class T> u16 width(T x) { return sizeof(x); }

u8 x = 5;
u16 w = 0x1234;
cb<u8 *> gp;
cb<u8> g;
cb<const u8> gc = {7, 8};
cb<u16 *> wp;
cb<u16> wide;
cb<u8 **> pp;
ptr_pair<u8 *> sp;
ptr_pair<u16> plain;

u8 through(cb<u8 *> v)
{
    return *v.a + *v.b;
}

void main(void)
{
    u8 *q = &x;
    g.a = 1;
    g.b = 2;
    gp.a = &x;
    gp.b = &g.b;
    *gp.a = 6;
    wide.a = 0x0102;
    wide.b = 0x0304;
    wp.a = &w;
    wp.b = &wide.b;
    *wp.b += 0x1000;
    pp.a = &q;
    pp.b = &gp.b;
    sp.p = &x;
    sp.q = &g.a;
    sp.k = 9;
    plain.p = &w;
    plain.k = 4;
    res[0] = g.a + g.b;
    res[1] = x;
    res[2] = *gp.a + *gp.b;
    res[3] = gc.a + gc.b + g.b;
    res[4] = (u8)(*wp.a >> 8);
    res[5] = (u8)*wp.a;
    res[6] = (u8)(wide.b >> 8);
    res[7] = (u8)wide.b;
    res[8] = (u8)(wide.a + wide.b);
    res[9] = **pp.a + **pp.b;
    res[10] = *sp.p + *sp.q + sp.k;
    res[11] = (u8)(*plain.p) + plain.k;
    res[12] = through(gp);
    res[13] = sizeof(g) + sizeof(gc) + sizeof(wide);
    res[14] = (u8)width<u16>(w) + 0x10 * (u8)width<u8>(x);
    *q = 3;
    res[15] = *gp.a + *sp.p;
    while (1) {
        asm clrwdt
    }
}
