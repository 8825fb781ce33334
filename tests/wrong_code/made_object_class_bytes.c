/* Class bytes of the objects inside objects made other than by a block's
   declaration: a static member object defined outside its class, a
   function's static local, an object a function returns, one copied from
   another and a by-value parameter, each with a member object and one in
   its base part, called through a pointer to their base. */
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
    V2 in_base;
};

class W : public B {
public:
    u8 w;
    V2 v;
};

class H {
public:
    u8 w;
    static W s;
};

W H::s;

u8 call(V *p) { return p->f(); }

W made(u8 n)
{
    W r;
    r.v.n = n;
    r.in_base.n = n + 1;
    return r;
}

u8 by_value(W o) { return call(&o.v) + call(&o.in_base); }

u8 in_static(u8 x)
{
    static W kept;
    kept.v.n = kept.v.n + x;
    kept.in_base.n = x;
    return call(&kept.v) + call(&kept.in_base);
}

void main(void)
{
    W got;
    W copy;
    H::s.v.n = 3;
    H::s.in_base.n = 4;
    res[0] = H::s.v.f();
    res[1] = H::s.in_base.f();
    res[2] = in_static(4);
    res[3] = in_static(5);
    got = made(6);
    res[4] = call(&got.v);
    res[5] = call(&got.in_base);
    copy = got;
    copy.v.n = 7;
    res[6] = call(&copy.v);
    res[7] = call(&copy.in_base);
    res[8] = by_value(got);
    while (1) {
        asm clrwdt
    }
}
