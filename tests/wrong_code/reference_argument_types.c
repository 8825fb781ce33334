/* Arguments whose type is spelt otherwise than the parameter's: a const
   unsigned char for a const u8 reference and for a u8 value parameter
   (where const u8 was taken and the plain spelling refused), a const
   reference passed on by value and by const reference, a plain reference
   passed on to another spelling, and structs by plain and const reference,
   through an inline callee, by pointer to const and const ones by value,
   a struct member and an array element of a struct type by reference,
   whose every member comes back and whose neighbours stay. */
#include <system.h>

unsigned char res[64] @ 0x100;

typedef unsigned char u8;

struct P { u8 a, b; };

const unsigned char k = 3;
const u8 t = 7;
u8 out;

u8 twice(const u8 &r) { return r + r; }
inline u8 thrice(const u8 &r) { return r + r + r; }
u8 inc(u8 v) { return v + 1; }
void store(u8 v) { out = v; }
u8 on_value(const unsigned char &r) { return inc(r); }
u8 on_reference(const unsigned char &r) { return twice(r); }
void step(u8 &r) { r = r + 4; }
void step_on(unsigned char &r) { step(r); }

void grow(struct P &p) { p.a++; p.b = p.a + 2; }
inline void grow_inline(struct P &p) { p.a += 3; }
void grow_both(struct P &p) { p.b += 4; grow_inline(p); }
u8 sum(const struct P &p) { return p.a + p.b; }
u8 sum_pointer(const struct P *p) { return p->a + p->b; }
u8 product(struct P p) { return p.a * p.b; }

struct O { u8 x; struct P in; };

struct P gs;
const struct P cs = {5, 6};
struct O go;
struct P ga[3];

void main(void)
{
    const unsigned char l = 5;
    u8 x = 9;
    struct P ls;
    res[0] = twice(k);
    res[1] = twice(l);
    res[2] = thrice(k);
    res[3] = inc(k);
    res[4] = inc(l);
    res[5] = inc(t);
    store(k); res[6] = out;
    res[7] = on_value(k);
    res[8] = on_reference(l);
    step_on(x); res[9] = x;

    gs.a = 1; gs.b = 1;
    grow(gs); res[10] = gs.a; res[11] = gs.b;
    ls.a = 10; ls.b = 20;
    grow(ls); res[12] = ls.a; res[13] = ls.b;
    grow_both(ls); res[14] = ls.a; res[15] = ls.b;
    grow_inline(gs); res[16] = gs.a; res[17] = gs.b;
    res[18] = sum(gs);
    res[19] = sum(cs);
    res[20] = sum_pointer(&ls);
    res[21] = product(cs);
    res[22] = product(ls);
    go.x = 1; go.in.a = 4; go.in.b = 5;
    grow(go.in); res[23] = go.x; res[24] = go.in.a; res[25] = go.in.b;
    ga[1].a = 7; ga[1].b = 0; ga[2].a = 9;
    grow(ga[1]); res[26] = ga[1].a; res[27] = ga[1].b; res[28] = ga[2].a;
    res[29] = sum(go.in);
    while (1) {
        asm clrwdt
    }
}
