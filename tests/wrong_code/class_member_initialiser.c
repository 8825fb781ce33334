/* Objects of a class, each with its class's byte before its members, as
   members of a structure, of a class and of a member array, given by brace
   lists outside functions and in one, as a whole object, and an array of
   them. Each list wrote its members one byte too far, over the next member
   (and past the object), and a member object's class byte was never set,
   so a virtual call through its address went astray. */
#include <system.h>

unsigned char res[64] @ 0x100;

typedef unsigned char u8;

class C {
public:
    u8 a, b;
    u8 get(void) { return a; }
};

class V {
public:
    u8 n;
    virtual u8 f() { return n + 1; }
};

class V2 : public V {
public:
    virtual u8 f() { return n + 2; }
};

struct D {
    u8 w;
    C c;
    u8 z;
};

class E {
public:
    u8 w;
    C c;
};

struct S {
    u8 w;
    C t[2];
    u8 z;
};

struct W {
    u8 w;
    V v;
    V2 v2;
};

D d = {7, {1, 2}, 9};
E e = {3, {4, 5}};
S s = {10, {{11, 12}, {13, 14}}, 15};
C ct[2] = {{16, 17}, {18, 19}};
W g = {20};

u8 call(V *p) { return p->f(); }

void main(void)
{
    struct D l = {30, {31, 32}, 33};
    struct S m = {34, {{35, 36}, {37, 38}}, 39};
    struct D copy = {40, ct[1], 41};
    W k;
    g.v.n = 21;
    g.v2.n = 22;
    res[0] = d.w;
    res[1] = d.c.a;
    res[2] = d.c.b;
    res[3] = d.z;
    res[4] = d.c.get();
    res[5] = e.w;
    res[6] = e.c.a;
    res[7] = e.c.get();
    res[8] = s.w;
    res[9] = s.t[0].a;
    res[10] = s.t[0].b;
    res[11] = s.t[1].a;
    res[12] = s.t[1].get();
    res[13] = s.z;
    res[14] = ct[0].b;
    res[15] = ct[1].get();
    res[16] = call(&g.v);
    res[17] = call(&g.v2);
    res[18] = l.w;
    res[19] = l.c.a;
    res[20] = l.c.b;
    res[21] = l.z;
    res[22] = l.c.get();
    res[23] = m.t[0].a;
    res[24] = m.t[1].b;
    res[25] = m.t[1].get();
    res[26] = m.z;
    res[27] = copy.c.a;
    res[28] = copy.c.get();
    res[29] = copy.z;
    k.v.n = 42;
    k.v2.n = 43;
    res[30] = call(&k.v);
    res[31] = call(&k.v2);
    while (1) {
        asm clrwdt
    }
}
