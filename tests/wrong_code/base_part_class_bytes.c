/* Class bytes of objects inside a derived object's base parts, at one and
   at two levels of derivation, in a global and in locals, beside a
   derived class's own member object and an array element. The walk of
   member objects read the derived class's own members alone, so the
   objects in its bases kept no class byte and a virtual call through
   their address went astray. */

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

D gd;

u8 call(V *p) { return p->f(); }

void main(void)
{
    D ld;
    DD ldd;
    V2 arr[2];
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
    while (1) {
        asm clrwdt
    }
}
