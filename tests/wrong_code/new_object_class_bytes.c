/* Objects made by new: their own class byte, and those of a member object
   and of one in a base part, each called through a pointer to its base. */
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

u8 call(V *p) { return p->f(); }

void main(void)
{
    V2 *one = new V2;
    W *whole = new W;
    one->n = 1;
    whole->v.n = 2;
    whole->in_base.n = 3;
    res[0] = call(one);
    res[1] = call(&whole->v);
    res[2] = call(&whole->in_base);
    while (1) {
        asm clrwdt
    }
}
