/* Braced initialisers of struct templates' uses: a global, a local, a
   static local, arrays of them with and without inner braces, a list too
   short (the rest 0), a use with two arguments and one as a plain
   structure's member. Each was refused as having too many initialisers: the
   use had no members before code generation. */
#include <system.h>

unsigned char res[64] @ 0x100;

typedef unsigned char u8;

template <class T> struct cb { T a; T b; };
template <class T, class U> struct pair { T first; U second; };

struct holder { u8 k; cb<u8> in; u8 z; };

cb<u8> g = {2, 1};
cb<unsigned int> w = {0x1234, 0x5678};
cb<u8> list[3] = {{3, 4}, {5, 6}, {7}};
cb<u8> flat[2] = {8, 9, 10};
pair<u8, unsigned int> p = {11, 0x9abc};
struct holder h = {12, {13, 14}, 15};

u8 counted(void)
{
    static cb<u8> s = {20, 30};
    s.a++;
    return s.a + s.b;
}

void main(void)
{
    cb<u8> loc = {16, 17};
    cb<u8> few[2] = {{18}};
    u8 i;
    res[0] = g.a;
    res[1] = g.b;
    res[2] = (u8)w.a;
    res[3] = (u8)(w.b >> 8);
    for (i = 0; i < 3; i++) {
        res[4 + 2 * i] = list[i].a;
        res[5 + 2 * i] = list[i].b;
    }
    res[10] = flat[0].a;
    res[11] = flat[0].b;
    res[12] = flat[1].a;
    res[13] = flat[1].b;
    res[14] = p.first;
    res[15] = (u8)p.second;
    res[16] = (u8)(p.second >> 8);
    res[17] = h.k;
    res[18] = h.in.a;
    res[19] = h.in.b;
    res[20] = h.z;
    res[21] = loc.a;
    res[22] = loc.b;
    res[23] = few[0].a;
    res[24] = few[0].b;
    res[25] = few[1].a;
    res[26] = few[1].b;
    res[27] = counted();
    res[28] = counted();
    res[29] = sizeof(g) + sizeof(list);
    while (1) {
        asm clrwdt
    }
}
