/* Arguments that C converts to a pointer parameter's type without a cast:
   an array member (of a named aggregate, of an element of an array of
   them at a constant or a variable index, reached through a pointer), a
   row of a two-dimensional array, and the constant 0 as the null
   pointer, to a function called directly, inline or through a pointer.
   The same forms are assigned to a pointer, initialise one and are
   returned as one. The array member of a named aggregate was typed as its
   element, and 0 as an unsigned char, so the calls found no function; a
   pointer assigned the member took its first element's value. */
#include <system.h>

unsigned char res[64] @ 0x100;

struct st {
    unsigned char n;
    unsigned char buf[4];
} s, sa[2];
struct st *ps = &sa[1];
unsigned char m[3][2];
unsigned char *q;
unsigned char *start = s.buf;

unsigned char sum2(const unsigned char *p) { return (unsigned char)(p[0] + p[1] * 16); }
unsigned char fill(unsigned char *p, unsigned char v)
{
    p[1] = v;
    return p[0];
}
unsigned char node(struct st *p) { return p == 0 ? 0x55 : p->n; }
unsigned char byte_at(unsigned char *p) { return p == 0 ? 0x66 : *p; }
unsigned char either(struct st *p, const unsigned char *b)
{
    return (unsigned char)((p == 0) + (b == 0) * 2);
}
unsigned char no_handler(void (*h)(void)) { return h == 0; }
inline unsigned char second(const unsigned char *p) { return p[1]; }
unsigned char (*summed)(const unsigned char *) = sum2;
unsigned char *buffer(void) { return sa[1].buf; }

void main(void)
{
    unsigned char i = 1;
    unsigned char k;
    for (k = 0; k < 4; k++) {
        s.buf[k] = (unsigned char)(k + 1);
        sa[0].buf[k] = (unsigned char)(k + 5);
        sa[1].buf[k] = (unsigned char)(k + 9);
    }
    for (k = 0; k < 6; k++) m[k >> 1][k & 1] = (unsigned char)(k + 2);
    s.n = 0x11;
    sa[1].n = 0x22;

    res[0] = sum2(s.buf);
    res[1] = sum2(sa[0].buf);
    res[2] = sum2(sa[i].buf);
    res[3] = sum2(ps->buf);
    res[4] = sum2(m[1]);
    res[5] = sum2(m[i + 1]);
    res[6] = fill(s.buf, 0x70);
    res[7] = s.buf[1];
    res[8] = fill(sa[1].buf, 0x71);
    res[9] = sa[1].buf[1];

    q = s.buf;
    res[10] = q[2];
    q = sa[1].buf;
    res[11] = q[3];
    q = sa[i - 1].buf;
    res[12] = q[0];
    q = ps->buf;
    res[13] = q[2];
    q = m[2];
    res[14] = q[1];

    res[15] = node(0);
    res[16] = byte_at(0);
    res[17] = node(&s);
    res[18] = byte_at(s.buf);
    res[19] = either(0, 0);
    res[20] = either(ps, 0);
    res[21] = either(0, m[0]);
    res[22] = node(1 - 1);
    q = 0;
    res[23] = q == 0;
    res[24] = no_handler(0);
    res[25] = second(s.buf);
    res[26] = second(sa[i].buf);
    res[27] = summed(sa[0].buf);
    res[28] = summed(m[2]);
    res[29] = start[3];
    q = buffer();
    res[30] = q[2];
    {
        unsigned char *r = sa[1].buf;
        res[31] = r[0];
    }
    while (1) {
        asm clrwdt
    }
}
