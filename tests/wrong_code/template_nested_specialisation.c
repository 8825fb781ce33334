/* A partial specialisation whose pattern is a use of the template itself
   or of another one: cb<cb<T> > beside the primary cb, arr<cb<T>, 2>
   beside arr and pair<cb<T>, cb<T> > beside pair. The use in the pattern
   was taken for the specialisation being defined ("mismatched container
   type"), and no pattern of a use matched, so cb<cb<u8> > took the
   primary. The specialisation is chosen with T the use's own argument
   (u8, u16, and an instance, cb<u8>, one level deeper); other uses keep
   the primary, pair<cb<u8>, cb<u16> > too, whose T would be two types. */
#include <system.h>

unsigned char res[64] @ 0x100;

typedef unsigned char u8;
typedef unsigned int u16;

template <class T> struct cb { T a; };
template <class T> struct cb<cb<T> > { T b; u8 extra; };
template <class T, int N> struct arr { T a[N]; };
template <class T> struct arr<cb<T>, 2> { T x; T y; u8 two; };
template <class T, class U> struct pair { T x; U y; };
template <class T> struct pair<cb<T>, cb<T> > { T both; };

cb<u8> g;
cb<cb<u8> > n;
cb<cb<u16> > w;
cb<cb<cb<u8> > > d;
arr<cb<u8>, 2> s;
arr<cb<u8>, 3> t;
arr<u8, 2> plain;
pair<cb<u8>, cb<u8> > same;
pair<cb<u8>, cb<u16> > apart;

void main(void)
{
    g.a = 1;
    n.b = 2;
    n.extra = 3;
    w.b = 0x1234;
    w.extra = 5;
    d.b.a = 6;
    d.extra = 7;
    s.x = 8;
    s.y = 9;
    s.two = 10;
    t.a[2].a = 11;
    plain.a[1] = 12;
    same.both = 13;
    apart.x.a = 14;
    apart.y.a = 0x0F10;
    res[0] = g.a + n.b + n.extra;
    res[1] = (u8)(w.b >> 8);
    res[2] = (u8)w.b + w.extra;
    res[3] = d.b.a + d.extra;
    res[4] = s.x + s.y + s.two;
    res[5] = t.a[2].a + plain.a[1];
    res[6] = sizeof(n);
    res[7] = sizeof(w);
    res[8] = sizeof(d);
    res[9] = sizeof(s);
    res[10] = sizeof(t);
    res[11] = sizeof(plain);
    res[12] = same.both + apart.x.a + (u8)apart.y.a;
    res[13] = (u8)(apart.y.a >> 8);
    res[14] = sizeof(same);
    res[15] = sizeof(apart);
    while (1) {
        asm clrwdt
    }
}
