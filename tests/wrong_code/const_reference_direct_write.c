/* A callee that writes the object its const reference names straight
   through the object's own name: nothing may be copied back over the
   write after the call, since a const reference is never written through.
   Global objects of a typedef and of a plain type, a word, a struct
   member, a write made by a function the callee calls, a callee defined
   after its caller (declared ahead) and one that writes the object twice,
   each write after the last read through the reference (which reads the
   copy the call passed); a plain reference beside them, whose write still
   comes back. */
#include <system.h>

unsigned char res[64] @ 0x100;

typedef unsigned char u8;
typedef unsigned int u16;

struct P { u8 a, b; };

u8 g;
unsigned char c;
u16 w;
struct P s;

void bump(const u8 &r) { g = r + 1; }
void plain(const unsigned char &r) { c = r * 3; }
void wide(const u16 &r) { w = r + 0x0101; }
void member(const struct P &p) { s.b = p.a + p.b; }
void set_g(u8 v) { g = v; }
void through(const u8 &r) { set_g(r + 2); }
void later(const u8 &r);
void twice(const u8 &r) { g = r + 1; g = g * 2; }
void step(u8 &r) { r = r + 1; }

void main(void)
{
    g = 4; bump(g); res[0] = g;
    c = 5; plain(c); res[1] = c;
    w = 0x1234; wide(w); res[2] = (u8)(w >> 8); res[3] = (u8)w;
    s.a = 6; s.b = 9; member(s); res[4] = s.a; res[5] = s.b;
    g = 10; through(g); res[6] = g;
    g = 20; later(g); res[7] = g;
    g = 3; twice(g); res[8] = g;
    g = 30; step(g); res[9] = g;
    while (1) {
        asm clrwdt
    }
}

void later(const u8 &r) { g = r - 5; }
