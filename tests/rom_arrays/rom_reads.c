/* Rom tables of every 8-bit type read at computed indexes into variables
   wider than their elements: signed elements keep their sign in an int and
   a long, unsigned ones do not; an alias of unsigned char placed in rom;
   elements as conditions, in sums and as the index of another table. */
#include <system.h>
unsigned char res[64] @ 0x100;

typedef unsigned char byte_t;
rom unsigned char ut[] = {0, 0x7F, 0x80, 0xFF, 200, 3};
rom signed char st[] = {-1, 5, -128, 127, -3, 0};
rom char ct[] = "rom!";
rom byte_t bt[4] = {9, 0xA5, 0, 0x5A};

void put16(unsigned char at, int v)
{
    res[at] = v;
    res[at + 1] = v >> 8;
}

void put32(unsigned char at, long v)
{
    res[at] = v;
    res[at + 1] = v >> 8;
    res[at + 2] = v >> 16;
    res[at + 3] = v >> 24;
}

void main(void)
{
    unsigned char i, n;
    int w;
    long l;
    signed char s;
    for (i = 0; i < 4; i++) {
        w = st[i];
        put16(i * 2, w);
        l = st[i + 1];
        put32(8 + i * 4, l);
    }
    i = 2;
    w = ut[i];
    put16(24, w);
    l = ut[i + 1];
    put32(26, l);
    s = st[i];
    res[30] = s;
    n = 0;
    for (i = 0; i < 6; i++)
        if (st[i])
            n = n + 1;
    res[31] = n;
    w = 0;
    for (i = 0; i < 6; i++)
        w = w + st[i];
    put16(32, w);
    w = 0;
    for (i = 0; i < 6; i++)
        w = w + ut[i];
    put16(34, w);
    i = 3;
    res[36] = bt[i];
    res[37] = bt[ut[5]];
    res[38] = ct[i];
    i = 1;
    l = bt[i];
    put32(40, l);
    w = st[i + 3] * 100;
    put16(44, w);
    l = (long)st[i + 1] * 1000;
    put32(46, l);
    for (i = 0; i < 4; i++)
        res[50 + i] = ct[i] + bt[i];
    while (1) {
        asm clrwdt
    }
}
