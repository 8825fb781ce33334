/* Overloads told apart by qualifiers, each call taking the one C++ ranks
   first: a pointer to a const struct beside a pointer to a plain one, a
   pointer to volatile beside a plain pointer (both defined: their object
   names differ), and by-value parameters given a const argument, whose
   exact match but for the copy's qualifier wins over a conversion. The
   volatile overload was refused as a redefinition of the plain one, and
   a const argument found g(u8) and g(int) alike. A pointer declared to
   point at volatile, or written with a volatile typedef's name, takes the
   volatile overload as the address of a volatile object does. */
#include <system.h>

unsigned char res[64] @ 0x100;

typedef unsigned char u8;
typedef unsigned int u16;
typedef volatile unsigned char vu8;
struct pt { u8 a; u8 b; };

/* The PIC's char is unsigned char; the host's is a type of its own, which
   would find g(u8) and g(int) alike. */
#ifdef _HALCYRA
#define PLAIN_CHAR char
#else
#define PLAIN_CHAR unsigned char
#endif

u8 sum(struct pt *s, u8 k) { s->a = s->a + k; return s->a + s->b; }
u8 sum(const struct pt *s, u8 k) { return s->a * k + s->b; }
u8 f(u8 *p) { return *p + 1; }
u8 f(volatile u8 *p) { return *p + 0x40; }
u8 g(u8 c) { return c + 1; }
u8 g(int i) { return (u8)(i >> 8) + 0x80; }
u8 widen(u16 w) { return (u8)(w + 0x30); }

const struct pt t = {5, 7};
struct pt s = {2, 3};
u8 x = 4;
volatile u8 v = 9;
vu8 w = 0x11;
const u8 k = 6;
const PLAIN_CHAR c = 'A';
const unsigned char uc = 0x21;
const int ki = 0x1234;

u8 through(volatile u8 *q)
{
    return f(q);
}

void main(void)
{
    volatile u8 *pv = &v;
    vu8 *q = &w;
    res[0] = sum(&t, 2);
    res[1] = sum(&s, 2);
    res[2] = s.a;
    res[3] = f(&x);
    res[4] = f(&v);
    res[5] = through(&v);
    res[6] = g(k);
    res[7] = g(c);
    res[8] = g(uc);
    res[9] = g(ki);
    res[10] = g(x);
    res[11] = widen(k);
    res[12] = f(pv);
    res[13] = f(q);
    res[14] = f(&w);
    while (1) {
        asm clrwdt
    }
}
