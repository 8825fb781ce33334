/* Plain references that are the object itself, whatever the callee does to
   the object another way, for the forms a call once bound to a copy: an
   array element at a run-time index (a byte, a word, a long, a struct, a
   two-dimensional array's, an array member's, a local array's, with an
   index that calls a function, one element given to two references), and
   references to a pointer, to a function pointer, to an enum object (a
   variable, an element at a run-time index), to a volatile object
   (whose address still takes the volatile overload) and to T in instances
   of a function template. The element was read into a temporary and the
   callee's writes went there; the others were copied in and back, undoing
   what the callee wrote to the object by its name. */
#include <system.h>

unsigned char res[64] @ 0x100;

typedef unsigned char u8;
typedef unsigned int u16;
typedef unsigned long u32;
typedef u8 (*FN)(void);

struct P { u8 a, b; };
struct Q { u8 k; u8 arr[4]; };

u8 g, h, i, j;
u8 ba[4];
u16 wa[3];
u32 la[2];
struct P sa[3];
u8 m[2][3];
struct Q q;
u8 *gp;
FN gf;
volatile u8 vg;
u16 tw;
struct P ts;
enum C { C1, C2, C3 };
enum C ce;
enum C ca[3];

void byte(u8 &r) { ba[i] = 7; r *= 3; }
u8 peek(u8 &r) { ba[i] = 9; return r; }
void word(u16 &r) { wa[i] = 0x1234; r += 0x0101; }
void wide(u32 &r) { la[i] = 100000; r = r + 1; }
void whole(struct P &r) { sa[i].a = 7; r.b = r.a + 1; }
void square(u8 &r) { m[i][j] = 20; r = r * 2; }
void member(u8 &r) { q.arr[i] = 11; r += 1; }
void bump(u8 &r) { g = 8; r = r + 1; }
u8 next(void) { i = i + 1; return i; }
void two(u8 &a, u8 &b) { a = a + 1; b = b + 10; }

u8 one(void) { return 1; }
u8 five(void) { return 5; }
void pointer(u8 *&r) { gp = &h; r = r + 1; }
u8 function(FN &r) { gf = five; return r(); }
void follow(FN &r) { gf = one; r = five; }
u8 f(u8 *p) { return *p + 1; }
u8 f(volatile u8 *p) { return *p + 0x40; }
u8 vol(volatile u8 &r) { vg = 5; r = r + 1; return f(&r); }
void colour(enum C &r) { r = C3; ce = C2; }
u8 shade(enum C &r) { ce = C3; ca[i] = C2; return r; }
u8 tint(enum C &r) { colour(r); return &r == &ce; }
template <class T> void later(T &r) { g = 6; r = r + 1; }
template <class T> T swap_in(T &r, T v) { T old = r; tw = 0x2222; r = v; return old; }
template <class T> void grow(T &r) { ts.a = 30; r.b = r.a + 2; }

void main(void)
{
    u8 loc[3];
    i = 2; ba[2] = 5; byte(ba[i]); res[0] = ba[2]; res[1] = ba[1];
    i = 1; ba[1] = 4; res[2] = peek(ba[i]); res[3] = ba[1];
    i = 1; word(wa[i]); res[4] = (u8)(wa[1] >> 8); res[5] = (u8)wa[1];
    i = 0; wide(la[i]); res[6] = (u8)(la[0] >> 16); res[7] = (u8)(la[0] >> 8);
    res[8] = (u8)la[0];
    i = 2; whole(sa[i]); res[9] = sa[2].a; res[10] = sa[2].b;
    i = 1; j = 2; square(m[i][j]); res[11] = m[1][2]; res[12] = m[0][2];
    i = 3; q.k = 4; member(q.arr[i]); res[13] = q.arr[3]; res[14] = q.k;
    i = 0; loc[1] = 5; bump(loc[i + 1]); res[15] = loc[1];
    i = 0; loc[2] = 50; bump(loc[next() + 1]); res[16] = loc[2]; res[17] = i;
    i = 1; loc[1] = 7; two(loc[i], loc[i]); res[18] = loc[1];
    i = 2; ba[2] = 1; ba[3] = 2; two(ba[i], ba[i + 1]); res[19] = ba[2]; res[20] = ba[3];

    gp = &g; pointer(gp); res[21] = gp == &h + 1;
    gf = one; res[22] = function(gf);
    gf = one; follow(gf); res[23] = gf();
    vg = 0; res[24] = vol(vg); res[25] = vg;
    g = 0; later(g); res[26] = g;
    tw = 0x1111; res[27] = (u8)swap_in(tw, (u16)0x3333); res[28] = (u8)(tw >> 8);
    ts.a = 1; ts.b = 0; grow(ts); res[29] = ts.a; res[30] = ts.b;
    i = 0; ba[0] = 3; later(ba[i]); res[31] = ba[0];
    ce = C1; colour(ce); res[32] = ce;
    ce = C1; res[33] = shade(ce);
    i = 2; ca[2] = C1; res[34] = shade(ca[i]); res[35] = ca[2];
    ce = C1; res[36] = tint(ce); res[37] = ce;
    ce = C3; res[38] = (u8)swap_in(ce, C1); res[39] = ce;
    while (1) {
        asm clrwdt
    }
}
