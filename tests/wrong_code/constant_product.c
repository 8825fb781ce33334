/* Products with a constant or a variable multiplier, read where they are:
   constants with zero bytes, the top bit set or all bits set, negative
   ones, a multiplier narrower than the result, and compound forms whose
   right operand is the target itself. */
#include <system.h>

unsigned char res[64] @ 0x100;

unsigned char ua, ub;
signed char sa;
unsigned int ui, uj;
int si;
unsigned long ul;
long sl;
unsigned char at;

void inputs(void)
{
    ua = 201;
    ub = 7;
    sa = -93;
    ui = 40123;
    uj = 517;
    si = -12345;
    ul = 3000000123UL;
    sl = -1234567;
}

void put(unsigned long v, unsigned char n)
{
    while (n) {
        res[at] = (unsigned char)v;
        v >>= 8;
        at++;
        n--;
    }
}

void main(void)
{
    unsigned char c;
    unsigned int w;
    int s;
    unsigned long l;
    long m;

    inputs();
    c = ua * 10;
    put(c, 1);
    c = ua * 0;
    put(c, 1);
    c = ua * 255;
    put(c, 1);
    c = sa * -3;
    put(c, 1);
    c = ua * ub;
    put(c, 1);
    w = ui * 256;
    put(w, 2);
    w = ui * 0x8001;
    put(w, 2);
    w = ui * -1;
    put(w, 2);
    w = ua * 300;
    put(w, 2);
    w = ui * uj;
    put(w, 2);
    w = ui * ub;
    put(w, 2);
    s = si * -7;
    put(s, 2);
    s = sa * si;
    put(s, 2);
    l = ul * 0x10001;
    put(l, 4);
    l = ul * 100000;
    put(l, 4);
    l = ul * ui;
    put(l, 4);
    m = sl * -3;
    put(m, 4);
    m = sl * sa;
    put(m, 4);
    w = ui;
    w *= 3;
    put(w, 2);
    w *= w;
    put(w, 2);
    w *= ub;
    put(w, 2);
    c = ua;
    c *= c;
    put(c, 1);
    l = ul;
    l *= l;
    put(l, 4);
    l *= 6;
    put(l, 4);
    while (1) {
        asm clrwdt
    }
}
