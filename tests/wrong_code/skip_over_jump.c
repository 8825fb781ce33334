/* Conditions that end in a bit test over two jumps, the first to the label
   right behind the second: if, while, for, do-while, && and ||, ?:, case
   tests, break and continue, a goto to the label the test falls through
   to, a test with nothing between it and the next test, and element reads
   of a variable index (fsr set once per read), plain and in compound
   assignments. */
#include <system.h>

unsigned char res[64] @ 0x100;

unsigned char buf[8];
unsigned char n, m, at;
bool f, g;
int si;
unsigned int ui;
long sl;

void inputs(void)
{
    n = 5;
    m = 0;
    f = 1;
    g = 0;
    si = -3;
    ui = 40000;
    sl = -70000;
}

void put(unsigned char v)
{
    res[at] = v;
    at++;
}

unsigned char pick(unsigned char x)
{
    switch (x) {
    case 1:
        return 10;
    case 2:
        return 20;
    case 7:
        return 70;
    default:
        return 99;
    }
}

void main(void)
{
    unsigned char i, s;
    inputs();
    if (f)
        put(1);
    if (g)
        put(2);
    else
        put(3);
    if (f && !g)
        put(4);
    if (g || n > 4)
        put(5);
    if (n < 3 || (f && m == 0))
        put(6);
    if (!f)
        ;
    else
        put(7);
    put(f ? 8 : 9);
    put(g ? 10 : 11);
    if (si < 0)
        put(12);
    if (ui > 39999)
        put(13);
    if (sl < -69999)
        put(14);
    if (sl > 0)
        put(15);
    for (i = 0; i < 8; i++)
        buf[i] = i * 5;
    s = 0;
    i = 0;
    while (i < 8) {
        s = s + buf[i];
        i++;
    }
    put(s);
    for (i = 0; i < 8; i++) {
        if (buf[i] > 20)
            buf[i] = buf[i] - 20;
        buf[i] += 3;
        buf[i] = buf[i] + buf[7 - i];
    }
    for (i = 0; i < 8; i++)
        put(buf[i]);
    s = 0;
    do {
        s++;
        if (s == 3)
            continue;
        if (s > 6)
            break;
        m = m + s;
    } while (s < 10);
    put(s);
    put(m);
    for (i = 0; i < 12; i++)
        put(pick(i & 7));
    i = 0;
again:
    if (f)
        goto inside;
    put(40);
inside:
    i++;
    if (i < 3)
        goto again;
    put(i);
    f = 0;
    while (!f) {
        f = g || i > 5;
        i++;
    }
    put(i);
    while (1) {
        asm clrwdt
    }
}
