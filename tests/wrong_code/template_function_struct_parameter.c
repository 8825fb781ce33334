/* Function templates whose parameters are uses of struct templates naming
   the template's parameters, called with instances: the parameters were
   taken for the arguments' whole types, and the header's use was never
   the argument's instance: "failed to resolve function". The parameters
   are read out of the uses the arguments were made from, nested, in two
   arguments, beside a plain parameter, and given explicitly. */
#include <system.h>

unsigned char res[64] @ 0x100;

typedef unsigned char u8;
typedef unsigned int u16;

template <class T> struct cb { T a; T b; };
template <class T, class U> struct pair { T first; U second; };

template <class T> T first(cb<T> x) { return x.a; }
template <class T> T inner(cb<cb<T> > x) { return x.b.a; }
template <class T> T both(cb<T> x, cb<T> y) { return x.b + y.b; }
template <class T> T plus(cb<T> x, T y) { return x.a + y; }
template <class T, class U> U second(pair<T, U> p) { return p.second + p.first; }
template <class T> u8 sum(T x) { return x.a + x.b; }

cb<u8> g;
cb<u16> w;
cb<cb<u8> > n;
pair<u8, u16> p;

void main(void)
{
    u16 wide;
    g.a = 3;
    g.b = 4;
    w.a = 0x1234;
    w.b = 0x0101;
    n.b.a = 9;
    p.first = 2;
    p.second = 0x3000;
    res[0] = first(g);
    res[1] = first<u8>(g);
    wide = first(w);
    res[2] = (u8)(wide >> 8);
    res[3] = (u8)wide;
    res[4] = inner(n);
    res[5] = both(g, g);
    wide = both(w, w);
    res[6] = (u8)(wide >> 8);
    res[7] = (u8)wide;
    res[8] = plus(g, (u8)5);
    wide = second(p);
    res[9] = (u8)(wide >> 8);
    res[10] = (u8)wide;
    res[11] = sum(g);
    while (1) {
        asm clrwdt
    }
}
