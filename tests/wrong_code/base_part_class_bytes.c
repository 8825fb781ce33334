/* Class bytes of the objects inside a derived object's base parts, at one
   and at two levels of derivation, beside a derived class's own member
   object and an array element; in a global and in locals, and in objects
   made other than by a block's declaration: a static member object
   defined outside its class, a function's static local, an object a
   function returns, one copied from another and a by-value parameter.
   The walk of member objects read the derived class's own members alone,
   so the objects in its bases kept no class byte and a virtual call
   through their address went astray. */
#include <system.h>

unsigned char res[64] @ 0x100;

typedef unsigned char u8;

class V {
public:
    u8 n;
    virtual u8 f() { return n + 1; }
};

class V2 : public V {
public:
    virtual u8 f() { return n + 2; }
};

class B {
public:
    u8 w;
    V v;
    V2 v2;
};

class D : public B {
public:
    u8 z;
};

class DD : public D {
public:
    V2 own;
};

class H {
public:
    u8 w;
    static DD s;
};

D gd;
DD H::s;

u8 call(V *p) { return p->f(); }

DD made(u8 n)
{
    DD r;
    r.own.n = n;
    r.v2.n = n + 1;
    return r;
}

u8 by_value(DD o) { return call(&o.own) + call(&o.v2); }

u8 in_static(u8 x)
{
    static DD kept;
    kept.own.n = kept.own.n + x;
    kept.v.n = x;
    return call(&kept.own) + call(&kept.v);
}

void main(void)
{
    D ld;
    DD ldd;
    V2 arr[2];
    DD got;
    DD copy;
    gd.v.n = 1;
    gd.v2.n = 2;
    ld.v.n = 3;
    ld.v2.n = 4;
    ldd.v.n = 5;
    ldd.v2.n = 6;
    ldd.own.n = 7;
    arr[1].n = 8;
    res[0] = call(&gd.v);
    res[1] = call(&gd.v2);
    res[2] = call(&ld.v);
    res[3] = call(&ld.v2);
    res[4] = call(&ldd.v);
    res[5] = call(&ldd.v2);
    res[6] = call(&ldd.own);
    res[7] = call(&arr[1]);
    H::s.own.n = 9;
    H::s.v2.n = 10;
    res[8] = H::s.own.f();
    res[9] = H::s.v2.f();
    res[10] = in_static(4);
    res[11] = in_static(5);
    got = made(11);
    res[12] = call(&got.own);
    res[13] = call(&got.v2);
    copy = got;
    copy.v2.n = 12;
    res[14] = call(&copy.own);
    res[15] = call(&copy.v2);
    res[16] = by_value(got);
    while (1) {
        asm clrwdt
    }
}
