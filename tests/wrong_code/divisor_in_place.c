/* Quotients and remainders whose divisor is read where it is: a variable of
   the working width, a constant, a narrower variable, a divisor that is
   the target of a compound form itself, and signed ones beside them. */
#include <system.h>

unsigned char res[64] @ 0x100;

unsigned char ua, ub;
signed char sa;
unsigned int ui, uj;
int si, sj;
unsigned long ul, uk;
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
    sj = 99;
    ul = 3000000123UL;
    uk = 65537;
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
    c = ua / ub;
    put(c, 1);
    c = ua % 10;
    put(c, 1);
    w = ui / uj;
    put(w, 2);
    w = ui % uj;
    put(w, 2);
    w = ui / 1000;
    put(w, 2);
    w = ui % 0xFF01;
    put(w, 2);
    w = ui / ub;
    put(w, 2);
    w = 60000U / uj;
    put(w, 2);
    s = si / sj;
    put(s, 2);
    s = si % -7;
    put(s, 2);
    l = ul / uk;
    put(l, 4);
    l = ul % 1000000;
    put(l, 4);
    l = ul / ui;
    put(l, 4);
    l = ui / 7;
    put(l, 4);
    l = ui % uj;
    put(l, 4);
    m = sl / 1000;
    put(m, 4);
    w = ui;
    w /= uj;
    put(w, 2);
    w = ui;
    w %= w;
    put(w, 2);
    w = ui;
    w /= w;
    put(w, 2);
    l = ul;
    l /= 3;
    put(l, 4);
    l %= 1000;
    put(l, 4);
    c = ua;
    c /= c;
    put(c, 1);
    while (1) {
        asm clrwdt
    }
}
