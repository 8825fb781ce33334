/* A typedef of a struct template's use, and a use whose argument is such a
   typedef: the typedef named the use, which has no members, so every member
   access through it said "b is not a member of inner". */
#include <system.h>

unsigned char res[64] @ 0x100;

typedef unsigned char u8;
typedef unsigned int u16;

template <class T> struct cb { T a; T b; };

typedef cb<u8> inner;
typedef cb<u16> wide;

inner g;
wide w;
cb<inner> n;
struct holder { u8 first; inner h; } hh;

u8 twice(inner v)
{
    return v.a + v.b;
}

void main(void)
{
    inner local;
    g.a = 3;
    g.b = 4;
    w.a = 0x1234;
    w.b = w.a + 1;
    n.a.b = 5;
    n.b.a = 6;
    hh.first = 7;
    hh.h.b = 8;
    local.a = 9;
    local.b = g.b;
    res[0] = g.a + g.b;
    res[1] = (u8)(w.b >> 8);
    res[2] = (u8)w.b;
    res[3] = n.a.b + n.b.a;
    res[4] = hh.first + hh.h.b;
    res[5] = local.a + local.b;
    res[6] = twice(g);
    res[7] = sizeof(inner) + sizeof(n) + sizeof(hh);
    while (1) {
        asm clrwdt
    }
}
