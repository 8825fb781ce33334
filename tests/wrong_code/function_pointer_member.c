/* Function-pointer members of structures declared without a typedef,
   u8 (*one)(u8, u8), which did not parse: beside other members, an array of
   them, a structure initialised with braces, assigned, copied, and called
   through the structure and a pointer to it (a call through a member, the
   typedef's form too, was refused as taking a pointer of another type). */
#include <system.h>

unsigned char res[64] @ 0x100;

typedef unsigned char u8;
typedef u8 (*op)(u8, u8);

u8 add(u8 a, u8 b) { return (u8)(a + b); }
u8 sub(u8 a, u8 b) { return (u8)(a - b); }
u8 mul(u8 a, u8 b) { return (u8)(a * b); }
unsigned int wide(unsigned int a, u8 b) { return a << b; }

struct S {
    u8 (*one)(u8, u8);
    u8 k;
    u8 (*two[2])(u8, u8);
    unsigned int (*w)(unsigned int, u8);
    op three;
};

struct S g = {sub, 7, {mul, add}, wide, add};
struct S h;

u8 through(struct S *p, u8 a, u8 b) { return p->one(a, b) + p->two[1](a, b); }

void main(void)
{
    struct S loc;
    struct S *p;
    u8 i;
    unsigned int w;
    h.one = add;
    h.k = 3;
    h.two[0] = sub;
    h.two[1] = mul;
    h.w = wide;
    h.three = sub;
    res[0] = h.one(9, 4);
    res[1] = g.one(9, 4);
    res[2] = g.k;
    for (i = 0; i < 2; i++) res[3 + i] = g.two[i](h.k + i, 5);
    p = &h;
    res[5] = p->one(20, h.k);
    res[6] = p->two[0](20, h.k);
    res[7] = p->two[h.k & 1](20, h.k);
    res[8] = through(&g, 6, 2);
    w = g.w(0x0123, h.k);
    res[9] = (u8)w;
    res[10] = (u8)(w >> 8);
    loc = g;
    loc.one = h.two[1];
    res[11] = loc.one(h.k, h.k);
    res[12] = loc.two[0](h.k, 1);
    p = &loc;
    p->one = g.two[1];
    res[13] = loc.one(h.k, 11);
    res[14] = g.three(h.k, 30) + p->three(40, h.k) + h.three(h.k, 1);
    while (1) {
        asm clrwdt
    }
}
