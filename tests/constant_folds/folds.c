/* Unary operators on constant expressions, constant operands of || and &&
   in conditions, and rom strings handed on through rom pointer variables.
   Every value goes through a variable of its own width before it lands in
   res, so the host's promotions give the PIC's bytes. */
#include <system.h>
unsigned char res[48] @ 0x100;

unsigned int ux;
signed int sx;
unsigned char uc;
signed char sc;
signed long sl;
unsigned long ul;
unsigned char calls;
rom unsigned char rt[] = {1, 2, 250, 4};
rom signed char rs[] = {-3, 5};
signed char ga[8];
signed int gi[4];
signed long gl;
unsigned long gu;
union {
    float f;
    unsigned char b[4];
} u;

unsigned char bump(void)
{
    calls++;
    return calls;
}

unsigned char pick(rom char *p, unsigned char i)
{
    return p[i];
}

void main(void)
{
    unsigned char x = 3, y = 0, z = 0;
    unsigned int i = 7;
    rom char *msg = "ab";
    rom char *q;

    /* unary minus of constant expressions */
    ux = -(unsigned int)2298;
    res[0] = ux;
    res[1] = ux >> 8;
    sx = -(2 + 3);
    ux = sx;
    res[2] = ux;
    res[3] = ux >> 8;
    sl = - 5;
    ul = sl;
    res[4] = ul >> 24;
    sl = -(40000);
    ul = sl;
    res[5] = ul;
    res[6] = ul >> 8;
    res[7] = ul >> 16;
    ul = -(unsigned long)5;
    res[8] = ul >> 24;
    sx = -(unsigned char)200;
    ux = sx;
    res[9] = ux >> 8;
    uc = -(-(5));
    res[10] = uc;
    ux = x + -(5);
    res[11] = ux >> 8;
    ux = -(5) * i;
    res[12] = ux;
    /* '~' and '!' of constant expressions */
    ux = ~(2 + 3);
    res[13] = ux >> 8;
    uc = !(2 + 3);
    res[14] = uc;
    /* constant conditions */
    if (-(5))
        y = y | 1;
    if (-(0))
        y = y | 2;
    if (!(5))
        y = y | 4;
    if (~(5))
        y = y | 8;
    res[15] = y;

    /* a constant operand of || and && */
    y = 0;
    if (5 || (x >= x))
        y = y | 1;
    if ((x >= x) || 5)
        y = y | 2;
    if (0 && (x >= 2))
        y = y | 4;
    if ((i == i) && 0)
        y = y | 8;
    if (5 || (i - i))
        y = y | 16;
    if (0 || (i < i))
        y = y | 32;
    if (1 && (x >= 2))
        y = y | 64;
    res[16] = y;
    /* only the first operand runs when the constant second one decides */
    if (5 || bump())
        z = z | 1;
    if (bump() || 5)
        z = z | 2;
    if (0 && bump())
        z = z | 4;
    if (bump() && 0)
        z = z | 8;
    if (x++ || 1)
        z = z | 16;
    res[17] = z;
    res[18] = calls;
    res[19] = x;

    /* a rom string through rom pointer variables */
    res[20] = pick(msg, 1);
    q = msg;
    res[21] = q[0];
    res[22] = pick(q, 0);
    q = "xyz";
    res[23] = pick(q, 2);

    /* more negated constants: a number, floating ones, a cast in parentheses */
    sl = -(2298);
    ul = sl;
    res[24] = ul >> 16;
    u.f = -(1.5);
    res[25] = u.b[3];
    res[26] = u.b[2];
    u.f = -(-(2.0));
    res[27] = u.b[3];
    y = 0;
    if (-(0.0))
        y = y | 1;
    if (-(0.5))
        y = y | 2;
    res[28] = y;
    sl = -(signed char)-128;
    ul = sl;
    res[29] = ul;
    res[30] = ul >> 8;
    ux = -((unsigned int)2298);
    res[31] = ux;

    /* comparisons beside constants that decide || and && */
    y = 0;
    if ((x == 4) && 0)
        y = y | 1;
    if ((ux != sx) || 5)
        y = y | 2;
    if ((ux != sx) || (5 || sl))
        y = y | 4;
    if (ux || (5 || sx))
        y = y | 8;
    if ((x <= 1) && (int)(0))
        y = y | 16;
    if ((sx == sx) && (1 && 2))
        y = y | 32;
    if ((sx != sx) || (0 || ux))
        y = y | 64;
    res[32] = y;

    /* unary plus */
    sx = -300;
    sx = +sx;
    ux = sx;
    res[33] = ux >> 8;
    sx = +(-5);
    ux = sx;
    res[34] = ux >> 8;

    /* rom elements under a cast and in a cast ?: */
    z = 2;
    sl = (long)(rt[3]);
    ul = sl;
    res[35] = ul;
    sl = (long)rt[z];
    ul = sl;
    res[36] = ul;
    res[37] = ul >> 24;
    sx = (int)(rt[2]);
    ux = sx;
    res[38] = ux >> 8;
    sl = (long)(rs[0]);
    ul = sl;
    res[39] = ul >> 24;
    y = 9;
    uc = (unsigned char)(x ? rt[1] : y);
    res[40] = uc;
    sx = (int)(z ? y : rt[2]);
    ux = sx;
    res[41] = ux;

    /* '-=' of a wider value into an element at a variable index */
    gl = 300;
    gu = 70000;
    ga[z] = 10;
    ga[z] -= gl;
    res[42] = ga[2];
    gi[z] = 5;
    gi[z] -= gu;
    ux = gi[2];
    res[43] = ux;
    res[44] = ux >> 8;

    /* a rom pointer set up from another */
    {
        rom char *q2 = msg;
        rom unsigned char *q3 = rt;
        res[45] = q2[1];
        res[46] = q3[2];
    }
    res[47] = 0x5A;
    while (1) {
        asm clrwdt
    }
}
