/* Uses of struct templates whose arguments are uses of templates inside
   function templates' bodies, beside a global use of the same form, each
   in instances of two types. The argument's use was read as the use it is
   given to, whose arguments then held that use itself: comparing it with
   another use never ended and the compiler crashed. The locals of template
   types of a function template's instance were given no instances either:
   "a is not a member of cb". */
#include <system.h>

unsigned char res[64] @ 0x100;

typedef unsigned char u8;
typedef unsigned int u16;

template <class T> struct cb { T a; T b; };
template <class T, class U> struct pair { T first; U second; };

cb<cb<u8> > g;

template <class T> T first(T x)
{
    cb<cb<T> > c;
    c.a.a = x;
    c.b.b = x + 1;
    return c.a.a + c.b.b;
}

template <class T> T deeper(T x)
{
    cb<cb<cb<T> > > c;
    pair<cb<T>, T> p;
    c.b.a.b = x;
    p.first.b = x + 2;
    p.second = 3;
    return c.b.a.b + p.first.b + p.second;
}

void main(void)
{
    u16 wide;
    g.a.b = 3;
    res[0] = first<u8>(5);
    res[1] = g.a.b;
    wide = first<u16>(0x1230);
    res[2] = (u8)(wide >> 8);
    res[3] = (u8)wide;
    res[4] = deeper<u8>(7);
    wide = deeper<u16>(0x2000);
    res[5] = (u8)(wide >> 8);
    res[6] = (u8)wide;
    while (1) {
        asm clrwdt
    }
}
