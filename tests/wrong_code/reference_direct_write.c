/* A callee that reaches the object its plain reference names another way
   as well: by the object's own name, through a pointer, through a function
   it calls, or through a second reference to the same object. The
   reference is the object itself, so every read sees the last write,
   whichever way it was made, and the last write stays; the call once
   copied the object in and wrote the copy back over the callee's own
   writes. Bytes, words and longs, a struct member, an array element, a
   whole struct, a caller's local, a reference given on to a plain and to
   an inline callee, loops, a call through a function pointer, the address
   of the reference, and plain objects beside them. */
#include <system.h>

unsigned char res[64] @ 0x100;

typedef unsigned char u8;
typedef unsigned int u16;
typedef unsigned long u32;

struct P { u8 a, b; };

u8 g;
u16 w;
u32 l;
struct P s;
u8 arr[4];
u8 *gp = &g;
u8 *lp;

void write_first(u8 &r) { g = 5; r = r + 1; }
void write_last(u8 &r) { r = 1; g = 7; }
void through_pointer(u8 &r) { *gp = 9; r += 2; }
u8 read_after(u8 &r) { g = 3; return r; }
void two_names(u8 &a, u8 &b) { a = 1; b = b + 1; }
void word(u16 &r) { w = 0x1234; r += 0x0101; }
void wide(u32 &r) { l = 100000; r = r + 1; }
void member(u8 &r) { s.b = 4; r = s.b * 2; }
void element(u8 &r) { arr[2] = 7; r *= 3; }
void whole(struct P &p) { s.a = 1; p.b = p.a + 5; p.a++; }
void set_g(u8 v) { g = v; }
void callee_writes(u8 &r) { set_g(50); r++; }
void inner(u8 &q) { g = 20; q++; }
void outer(u8 &r) { inner(r); r = r + 1; }
inline void add_inline(u8 &q) { q += 4; }
void outer_inline(u8 &r) { g = 30; add_inline(r); g++; }
void local_pointer(u8 &r) { *lp = 40; r = r + 2; }
void loop(u8 &r) { u8 i; for (i = 0; i < 5; i++) { g++; r += 2; } }
u8 same(u8 &r) { return &r == &g; }
void step(u8 &r) { r = r + 4; }
void (*fp)(u8 &) = write_first;

void main(void)
{
    u8 local = 0, other = 9;
    g = 0; write_first(g); res[0] = g;
    g = 0; write_last(g); res[1] = g;
    g = 0; through_pointer(g); res[2] = g;
    g = 0; res[3] = read_after(g); res[4] = g;
    g = 0; two_names(g, g); res[5] = g;
    w = 0; word(w); res[6] = (u8)(w >> 8); res[7] = (u8)w;
    l = 0; wide(l); res[8] = (u8)(l >> 16); res[9] = (u8)(l >> 8); res[10] = (u8)l;
    s.a = 0; s.b = 0; member(s.b); res[11] = s.a; res[12] = s.b;
    arr[1] = 11; arr[3] = 13; element(arr[2]); res[13] = arr[1]; res[14] = arr[2];
    res[15] = arr[3];
    s.a = 0; s.b = 0; whole(s); res[16] = s.a; res[17] = s.b;
    g = 0; callee_writes(g); res[18] = g;
    g = 0; outer(g); res[19] = g;
    g = 0; outer_inline(g); res[20] = g;
    lp = &local; local_pointer(local); res[21] = local;
    g = 0; loop(g); res[22] = g;
    res[23] = same(g);
    res[24] = same(local);
    step(other); res[25] = other;
    g = 0; fp(g); res[26] = g;
    s.a = 2; s.b = 3; step(s.a); step(s.b); res[27] = s.a; res[28] = s.b;
    while (1) {
        asm clrwdt
    }
}
