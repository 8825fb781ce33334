/* A variable declared on its own with its structure's tag for a name,
   struct ops ops; (outside every function and in a block, where the tag
   names the type again after it), and pointers to functions as members
   whose return type is a typedef name, u8 (*f)(u8): the C++ compiler
   refused both, the first as a type name where a variable's was expected,
   the second as the head of a function named like the type. */
#include <system.h>

unsigned char res[64] @ 0x100;

typedef unsigned char u8;
typedef unsigned int u16;

u8 inc(u8 a) { return a + 1; }
u8 dbl(u8 a) { return a * 2; }
u16 wide(u16 a, u8 b) { return a << b; }

struct ops {
    u8 (*f)(u8);
    u8 (*g)(u8);
    u16 (*w)(u16, u8);
    u8 k;
};
struct ops ops;
struct ops *opp = &ops;

struct pair {
    u8 a;
    u8 b;
};

u8 sum_pair(void)
{
    u8 s;
    {
        struct pair pair;
        pair.a = 3;
        pair.b = 4;
        s = pair.a + pair.b;
    }
    {
        struct pair other = {5, 6};
        struct pair *q = &other;
        s = s + q->b;
    }
    return s;
}

void main(void)
{
    u16 v;
    ops.f = inc;
    ops.g = dbl;
    ops.w = wide;
    ops.k = 9;
    res[0] = ops.f(4);
    res[1] = opp->g(ops.k);
    res[2] = ops.f(ops.g(5));
    v = opp->w(0x0123, 4);
    res[3] = v;
    res[4] = v >> 8;
    res[5] = sum_pair();
    res[6] = sizeof(ops) == sizeof(struct ops);
    while (1) {
        asm clrwdt
    }
}
