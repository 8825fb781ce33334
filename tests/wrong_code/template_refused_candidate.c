/* Calls with explicit template arguments among overloads of one name: each
   candidate's header is read with the arguments, and those whose
   parameters do not take the call's arguments are refused. A use of a
   struct template among the arguments was left registered in the calling
   block by a refused candidate's header, without its instance, and the
   object written with it could not be linked. */
#include <system.h>

unsigned char res[64] @ 0x100;

typedef unsigned char u8;
typedef unsigned int u16;

template <class T> struct cb { T a; T b; };

template <class T> u8 f(T x) { return sizeof(x); }
template <class T> u8 f(T x, T y) { return sizeof(x) + 0x10 * sizeof(y); }
template <class T, class U> u8 f(T x, U y, u8 z) { return sizeof(x) + sizeof(y) + z; }

cb<u8> g;
cb<u16> w;

void main(void)
{
    cb<u8> l;
    g.a = 1;
    g.b = 2;
    l.a = 3;
    l.b = 4;
    w.a = 0x0506;
    res[0] = f<cb<u8> >(g);
    res[1] = f<cb<u8> >(g, l);
    res[2] = f<cb<u16>, cb<u8> >(w, l, 7);
    if (g.a) {
        res[3] = f<cb<u16> >(w);
        res[4] = f<cb<u16> >(w, w);
    }
    res[5] = g.a + g.b + l.a + l.b + (u8)(w.a >> 8);
    while (1) {
        asm clrwdt
    }
}
