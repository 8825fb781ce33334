/* Two calls through function pointers in one expression, through members
   of a structure and a pointer to it or through plain pointers, beside a
   direct call or not, under arithmetic and comparisons or one in the index
   of the element the other's result is stored in: a call through a
   pointer returns in the place of its function type, which the other call
   writes too, so the first result is kept while the second call runs (the
   second result was read for both). A direct call's result stored at an
   index whose call reaches the same function is kept the same way. */
#include <system.h>

unsigned char res[64] @ 0x100;

typedef unsigned char u8;

u8 inc(u8 a) { return a + 1; }
u8 dbl(u8 a) { return a * 2; }
u8 neg(u8 a) { return 100 - a; }
int wide(int a) { return a * 300; }
int half(int a) { return a / 2; }

struct ops {
    unsigned char (*r)(unsigned char);
    unsigned char (*g)(unsigned char);
    int (*w)(int);
} ops, *opp = &ops;

u8 (*f)(u8);
u8 (*h)(u8);
u8 (*n)(u8);
int (*wp)(int);
int (*hp)(int);

u8 through(struct ops *p, u8 a) { return p->r(a) - p->g(a); }
u8 via_dbl(void) { return dbl(1) + 30; }

void main(void)
{
    u8 i;
    int v;
    ops.r = inc;
    ops.g = dbl;
    ops.w = wide;
    f = inc;
    h = dbl;
    n = neg;
    wp = wide;
    hp = half;
    res[0] = ops.r(5) + opp->g(9);
    res[1] = ops.r(5) + ops.g(9);
    res[2] = opp->r(5) + opp->g(9);
    res[3] = f(5) + h(9);
    res[4] = f(5) - h(1);
    res[5] = (u8)(f(5) * h(2));
    res[6] = inc(5) + h(9);
    res[7] = f(5) + dbl(9);
    res[8] = ops.r(5) - dbl(1);
    res[9] = f(5) + n(9);
    i = 7;
    res[10] = h(i) - n(i + 73);
    res[11] = f(1) + h(2) + ops.r(3);
    res[12] = f(h(3)) + h(f(3));
    res[13] = through(&ops, 20);
    if (f(5) == h(4))
        res[14] = 1;
    if (f(2) < h(2))
        res[15] = 1;
    res[16] = f(7) > h(3);
    v = wp(3) - hp(100);
    res[17] = v;
    res[18] = v >> 8;
    v = ops.w(2) + hp(9);
    res[19] = v;
    res[20] = v >> 8;
    res[21] = (f(5) + 1) + h(9);
    res[22] = h(9) - (f(5) + 1);
    res[f(22)] = h(6);
    res[ops.r(23)] = opp->g(7);
    res[f(24)] = dbl(8);
    res[via_dbl()] = dbl(5);
    while (1) {
        asm clrwdt
    }
}
