/* Function templates whose parameters are pointers to uses of struct
   templates naming the template's parameters, called with the addresses
   of instances: the parameter was taken for the argument's whole type,
   so "failed to resolve function". The parameters are read out of the
   uses under the pointer, nested, beside a use given by value, through a
   pointer variable and given explicitly; the body writes through the
   pointer. A function template's parameter named unlike the struct
   template's own was never deduced from a use either. */
#include <system.h>

unsigned char res[64] @ 0x100;

typedef unsigned char u8;
typedef unsigned int u16;

template <class T> struct cb { T a; T b; };
template <class T, class U> struct pair { T first; U second; };

template <class T> T first(cb<T> *p) { return p->a; }
template <class T> void put(cb<T> *p, T v) { p->b = v; }
template <class T> T inner(cb<cb<T> > *p) { return p->b.a; }
template <class T> T both(cb<T> *p, cb<T> q) { return p->a + q.b; }
template <class T, class U> U second(pair<T, U> *p) { return p->second + p->first; }
template <class U> U peek(cb<U> x) { return x.b; }
template <class U> U peek_at(cb<U> *p) { return p->b; }

cb<u8> g;
cb<u16> w;
cb<cb<u8> > n;
pair<u8, u16> p;

void main(void)
{
    cb<u8> *q = &g;
    u16 wide;
    g.a = 3;
    g.b = 4;
    w.a = 0x1234;
    w.b = 0x0101;
    n.b.a = 9;
    p.first = 2;
    p.second = 0x3000;
    res[0] = first(&g);
    res[1] = first<u8>(&g);
    wide = first(&w);
    res[2] = (u8)(wide >> 8);
    res[3] = (u8)wide;
    res[4] = inner(&n);
    res[5] = both(&g, g);
    wide = both(&w, w);
    res[6] = (u8)(wide >> 8);
    res[7] = (u8)wide;
    wide = second(&p);
    res[8] = (u8)(wide >> 8);
    res[9] = (u8)wide;
    res[10] = first(q);
    put(q, (u8)20);
    put(&w, (u16)0x0505);
    res[11] = g.b;
    res[12] = (u8)w.b;
    res[13] = peek(g);
    res[14] = peek_at(&g);
    while (1) {
        asm clrwdt
    }
}
