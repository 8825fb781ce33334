/* Functions returning a use of a struct template: a function template
   returning cb<T>, deduced and given explicitly, into a global and a
   local, one returning another template's instance, and plain functions
   returning cb<u8> or a typedef of a use. The use has no size until its
   instance is made, so the function was built without a variable for its
   result: "'void' function returning a value" in the text, "couldn't
   find $ret variable" at each call. */
#include <system.h>

unsigned char res[64] @ 0x100;

typedef unsigned char u8;
typedef unsigned int u16;

template <class T> struct cb { T a; T b; };
template <class T, class U> struct pair { T first; U second; };
typedef cb<u16> wide_cb;

template <class T> cb<T> make(T a, T b) { cb<T> r; r.a = a; r.b = b; return r; }
template <class T, class U> pair<U, T> swapped(pair<T, U> p)
{
    pair<U, T> r;
    r.first = p.second;
    r.second = p.first;
    return r;
}
cb<u8> halves(u16 v) { cb<u8> r; r.a = (u8)(v >> 8); r.b = (u8)v; return r; }
wide_cb doubled(u16 v) { wide_cb r; r.a = v; r.b = v + v; return r; }

cb<u8> g;
cb<u16> w;
pair<u8, u16> p;
pair<u16, u8> q;

void main(void)
{
    cb<u8> l;
    g = make((u8)3, (u8)4);
    res[0] = g.a;
    res[1] = g.b;
    w = make<u16>(0x1234, 0x0101);
    res[2] = (u8)(w.a >> 8);
    res[3] = (u8)w.b;
    l = make((u8)7, (u8)8);
    res[4] = l.b;
    p.first = 0x21;
    p.second = 0x5678;
    q = swapped(p);
    res[5] = (u8)(q.first >> 8);
    res[6] = q.second;
    g = halves(0xABCD);
    res[7] = g.a;
    res[8] = g.b;
    w = doubled(0x4321);
    res[9] = (u8)(w.b >> 8);
    res[10] = (u8)w.b;
    while (1) {
        asm clrwdt
    }
}
