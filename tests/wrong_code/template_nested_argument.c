/* Uses of struct templates whose arguments are uses of templates: of the
   same template two and three deep, in a template of two parameters and
   the other way round, passed by value, pointed to by a structure's
   member. The argument's use was read as the use it is given to, which
   then had one argument too many and no members: "a is not a member of
   cb". Instances were named after the template of such an argument alone,
   so that cb<cb<u8> > and cb<cb<u16> > were one type. The size of a use
   nested twelve deep was measured once for every path to its innermost
   member, 4^12 times, and took seconds. */
#include <system.h>

unsigned char res[64] @ 0x100;

typedef unsigned char u8;
typedef unsigned int u16;

template <class T> struct cb { T a; T b; };
template <class T, class U> struct pair { T first; U second; };

cb<cb<u8> > g;
cb<cb<cb<u8> > > deep;
pair<cb<u8>, u8> p;
pair<pair<u8, u16>, cb<u16> > q;
cb<pair<u8, cb<u8> > > mixed;
struct holder { u8 k; cb<cb<u8> > *p; } h;
typedef cb<cb<cb<cb<cb<cb<cb<cb<cb<cb<cb<cb<u8> > > > > > > > > > > > twelve;

u8 corners(cb<cb<u8> > v)
{
    return v.a.a + v.b.b;
}

void main(void)
{
    cb<cb<u16> > local;
    g.a.a = 1;
    g.a.b = 3;
    g.b.a = 4;
    g.b.b = 2;
    deep.a.b.a = 5;
    deep.b.a.b = 6;
    deep.b.b.b = deep.a.b.a + 1;
    p.first.a = 7;
    p.first.b = 8;
    p.second = 9;
    q.first.first = 10;
    q.first.second = 0x1234;
    q.second.b = 0x5678;
    mixed.a.first = 12;
    mixed.b.second.a = 11;
    local.b.a = 0x0102;
    local.a.b = local.b.a + 0x0300;
    res[0] = g.a.b + g.b.a;
    res[1] = g.a.a + g.b.b;
    res[2] = deep.a.b.a + deep.b.a.b + deep.b.b.b;
    res[3] = p.first.a + p.first.b + p.second;
    res[4] = q.first.first;
    res[5] = (u8)(q.first.second >> 8);
    res[6] = (u8)q.second.b;
    res[7] = mixed.a.first + mixed.b.second.a;
    res[8] = (u8)(local.a.b >> 8);
    res[9] = (u8)local.a.b;
    res[10] = corners(g);
    res[11] = sizeof(g) + sizeof(deep) + sizeof(p) + sizeof(mixed);
    h.p = &g;
    h.p->b.a = h.p->a.b + 0x20;
    res[12] = g.b.a;
    res[13] = sizeof(local) + sizeof(q);
    res[14] = sizeof(twelve) >> 8;
    while (1) {
        asm clrwdt
    }
}
