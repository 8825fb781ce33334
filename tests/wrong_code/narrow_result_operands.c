/* Values stored into a type narrower than C's type of the operation, and
   operators over bytes: a sum, product or shift worked in the target's
   width from wider operands; a quotient, remainder or right shift of
   bytes worked in a byte, signed and unsigned, by constants with the top
   bit set or negative, the most negative byte by -1; comparisons of
   bytes of one signedness, of a byte and a constant in or out of its
   range, and of bytes of both signednesses, which stay in int; an
   unsigned int against long constants; constants with zero bytes; the
   right operand of a compound assignment, which keeps C's type. */
#include <system.h>

unsigned char res[64] @ 0x100;

unsigned char ua, ub, uz;
signed char sa, sb, sm, sn;
unsigned int ui, uj;
int si, sj;
unsigned long ul;
long sl;
unsigned char at, count;

void inputs(void)
{
    ua = 201;
    ub = 7;
    uz = 0;
    sa = -93;
    sb = 9;
    sm = -128;
    sn = -1;
    ui = 40123;
    uj = 517;
    si = -12345;
    sj = 99;
    ul = 3000000123UL;
    sl = -1234567;
    count = 3;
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

unsigned char bits, taken;

void flag(unsigned char f)
{
    bits = (bits << 1) | f;
    taken++;
    if (taken == 8) {
        put(bits, 1);
        taken = 0;
    }
}

void main(void)
{
    unsigned char c;
    signed char s;
    unsigned int w;
    int i;

    inputs();
    /* Worked in the target's width. */
    c = ui + uj;
    put(c, 1);
    s = si - sj;
    put(s, 1);
    c = ui * 3;
    put(c, 1);
    c = si * sj;
    put(c, 1);
    c = ua << count;
    put(c, 1);
    c = ui << 9;
    put(c, 1);
    c = (ui ^ 0x5A5A) | 0x81;
    put(c, 1);
    w = ul * 1000;
    put(w, 2);
    i = sl - 70000;
    put(i, 2);
    /* Worked in C's type, cut to the target. */
    c = ui / 300;
    put(c, 1);
    c = si % 1000;
    put(c, 1);
    c = ui >> 4;
    put(c, 1);
    w = ul / uj;
    put(w, 2);
    i = sl >> 3;
    put(i, 2);
    /* Bytes divided and shifted in a byte. */
    c = ua / ub;
    put(c, 1);
    c = ua % ub;
    put(c, 1);
    c = ua / 200;
    put(c, 1);
    c = ua % 128;
    put(c, 1);
    s = sa / sb;
    put(s, 1);
    s = sa % sb;
    put(s, 1);
    s = sa / -4;
    put(s, 1);
    s = sa % -4;
    put(s, 1);
    s = sm / sn;
    put(s, 1);
    c = ua >> 3;
    put(c, 1);
    c = ua >> count;
    put(c, 1);
    s = sa >> 3;
    put(s, 1);
    s = sa >> 9;
    put(s, 1);
    s = sa >> count;
    put(s, 1);
    c = ua;
    c /= ub;
    put(c, 1);
    s = sa;
    s %= sb;
    put(s, 1);
    /* A compound's right operand keeps C's type. */
    c = 200;
    c /= ub * 40;
    put(c, 1);
    c = ua;
    c %= ua + 100;
    put(c, 1);
    /* Comparisons of bytes. */
    flag(ua < ub);
    flag(ua > ub);
    flag(ua >= 201);
    flag(ua <= 200);
    flag(ua < 255);
    flag(ua > 128);
    flag(uz == 0);
    flag(ua != 201);
    flag(sa < sb);
    flag(sa > sb);
    flag(sa < -92);
    flag(sa >= -93);
    flag(sm <= -128);
    flag(sn == -1);
    flag(sa > 127);
    flag(ua > -1);
    flag(ua == 457);
    flag(sn == 255);
    flag(sn < ua);
    flag(sa > ub);
    flag(ua == (unsigned char)sn);
    /* An unsigned int against long constants. */
    flag(ui > 39999);
    flag(ui == 40123);
    flag(ui < 65535);
    flag(ui >= 40124);
    flag(ui != 65536);
    flag(si < 40000);
    while (taken)
        flag(0);
    /* Constants with zero bytes stored. */
    w = 0x1200;
    put(w, 2);
    i = -256;
    put(i, 2);
    ul = 0x12000034;
    put(ul, 4);
    c = 0;
    put(c, 1);
    while (1) {
        asm clrwdt
    }
}
