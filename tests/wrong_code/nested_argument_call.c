/* An argument holding a call that reaches the callee itself, directly or
   through another function, in a later argument, in the first one or in
   several: the parameters passed before that call keep their values. */
#include <system.h>

unsigned char res[64] @ 0x100;

typedef long s32;

s32 x = -3;
s32 l;
unsigned int u;
unsigned char k;

s32 f1(s32 p0, unsigned int p1, signed char p2) { return p0 * 3 + (s32)p1 * 5 + p2; }
unsigned int g2(unsigned int a) { return (unsigned int)f1(a, 2, 1) + 1; }
unsigned char h(unsigned char a, unsigned char b) { return (unsigned char)(a * 2 + b); }
s32 (*fp)(s32, unsigned int, signed char);

void main(void)
{
    l = f1(x, (unsigned int)f1(0, 1, 0), 0);
    res[0] = l;
    res[1] = l >> 8;
    l = f1(f1(7, 1, 0), 2, -4);
    res[2] = l;
    res[3] = l >> 8;
    l = f1(x, g2(4), 3);
    res[4] = l;
    res[5] = l >> 8;
    l = f1(x, 1, (signed char)f1(5, 0, 0));
    res[6] = l;
    l = f1(f1(1, 2, 3), g2(5), (signed char)f1(2, 0, 1));
    res[7] = l;
    res[8] = l >> 8;
    res[9] = l >> 16;
    l = f1(x + f1(9, 1, 0), 2, 0) * 2 + f1(1, 1, 1);
    res[10] = l;
    res[11] = l >> 8;
    k = 3;
    res[12] = h(k, h(h(1, k), 2));
    res[13] = h(h(k, 1), h(2, k));
    fp = f1;
    l = fp(x, (unsigned int)fp(4, 1, 0), 2);
    res[14] = l;
    res[15] = l >> 8;
    u = g2((unsigned int)f1(x, g2(1), 0));
    res[16] = u;
    res[17] = u >> 8;
    while (1) {
        asm clrwdt
    }
}
