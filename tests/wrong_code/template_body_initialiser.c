/* Braced initialisers of struct templates' uses inside function templates'
   bodies: a use of the template's parameter, a use with fixed arguments, a
   static local, an array, a list too short (the rest 0), a use with two
   arguments, each in instances of two types. Each was refused as having too
   many initialisers: the template's own text, read before any instance,
   laid the list out in a use that has no members there. */
#include <system.h>

unsigned char res[64] @ 0x100;

typedef unsigned char u8;
typedef unsigned int u16;

template <class T> struct cb { T a; T b; };
template <class T, class U> struct pair { T first; U second; };

template <class T> T sum(T x)
{
    cb<T> c = {x, 2};
    return c.a + c.b;
}

template <class T> T spread(T x)
{
    cb<T> list[3] = {{x, 1}, {2}, {x}};
    cb<u8> fixed = {3, 4};
    return list[0].a + list[0].b + list[1].a + list[1].b + list[2].a + list[2].b + fixed.a +
           fixed.b;
}

template <class T> T counted(T x)
{
    static cb<T> s = {10, 20};
    s.a = s.a + x;
    return s.a + s.b;
}

template <class T> u16 paired(T x)
{
    pair<T, u16> p = {x, 0x1234};
    return p.first + p.second;
}

void main(void)
{
    u16 w;
    res[0] = sum<u8>(5);
    w = sum<u16>(0x1200);
    res[1] = (u8)w;
    res[2] = (u8)(w >> 8);
    res[3] = spread<u8>(7);
    w = spread<u16>(0x300);
    res[4] = (u8)w;
    res[5] = (u8)(w >> 8);
    res[6] = counted<u8>(1);
    res[7] = counted<u8>(2);
    w = counted<u16>(0x100);
    res[8] = (u8)w;
    res[9] = (u8)(w >> 8);
    w = paired<u8>(0x56);
    res[10] = (u8)w;
    res[11] = (u8)(w >> 8);
    w = paired<u16>(0x1111);
    res[12] = (u8)w;
    res[13] = (u8)(w >> 8);
    while (1) {
        asm clrwdt
    }
}
