/* A call's value stored into a plain variable of its type, read straight
   out of the callee's return variable: bytes, words, longs and structs;
   a target the callee reads, one a reference parameter writes back, a
   member, a chain of assignments, a call in the argument, a call through
   a pointer, and two calls of one function in one expression, whose
   first value must not wait in the return variable. */
#include <system.h>

unsigned char res[64] @ 0x100;

typedef unsigned char u8;
typedef unsigned int u16;
typedef unsigned long u32;

struct pair { u8 a; u16 b; };

u8 g;
u16 gw;
struct pair gp;

u8 next(u8 x) { return x + g; }
u16 grow(u16 x) { return x * 3 + 1; }
u32 widen(u8 x) { return 0x10000 * x + 0x0203; }
struct pair make(u8 x) { struct pair t; t.a = x; t.b = 0x0400 + x; return t; }
u8 bump(u8 &r) { r = r + 5; return r * 2; }
u8 (*through)(u8) = next;

void main(void)
{
    u8 c, d;
    u16 w;
    u32 l;
    struct pair p;
    g = 4;
    c = next(3);
    res[0] = c;
    w = grow(0x1234);
    res[1] = (u8)(w >> 8);
    res[2] = (u8)w;
    l = widen(7);
    res[3] = (u8)(l >> 16);
    res[4] = (u8)(l >> 8);
    res[5] = (u8)l;
    p = make(9);
    res[6] = p.a;
    res[7] = (u8)(p.b >> 8);
    res[8] = (u8)p.b;
    g = next(g);
    res[9] = g;
    c = 10;
    c = bump(c);
    res[10] = c;
    gp.b = grow(5);
    res[11] = (u8)gp.b;
    c = d = next(1);
    res[12] = c;
    res[13] = d;
    c = next(next(2));
    res[14] = c;
    c = through(6);
    res[15] = c;
    w = grow(1) + grow(2) * 10;
    res[16] = (u8)(w >> 8);
    res[17] = (u8)w;
    gw = grow(gw);
    res[18] = (u8)gw;
    while (1) {
        asm clrwdt
    }
}
