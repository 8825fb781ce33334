/* A program of some 5,000 words on the PIC16F877A whose functions lie
   across the code page boundary at 0x1000: the long multiplication the
   library gives starts in one page and ends in the other, and the page it
   returns with, and so the page selections its caller needs after the
   call, changed with the caller's size from one finishing pass to the
   next. The link ended with "Failed to complete adding of code page
   switching to code section:f5". */
#include <system.h>

/* Runs a fixed sequence of integer calculations and leaves its final state in res as bytes. main
   calls f2, f4 and f5 directly; f4 calls f1 and f2, and f5 calls f3, so long products, quotients
   and shifts occur at several call depths. The functions share gs and the g variables, and f4
   keeps a static between calls, so the order of main's statements decides the result. */
unsigned char res[64] @ 0x100;

typedef unsigned long u32;
typedef long s32;

enum en0 { E_0 = 2, E_1 = 6, E_2 = 10 };
typedef unsigned char u8;
typedef u8 ku8;
u32 const k0 = 11;
const ku8 k1 = 255;
const u8 k2 = 9;
static unsigned char g0;
s32 g1 = -1411365607L;
static signed char g2 = -6L;
static int ga0[E_1 + 2] = {-7, -14134, (E_0 - 2), 0b101011111001, 0, -6289L, -4, false};
rom char *rt0 = "\230\372\362\363\233\045\115\335";
rom char *rt1 = "\227\166\241\250\010\264\216\125";
rom char *str0 = "wdt";
/* v has E_0 + 2 = 4 elements, so an index masked with 3 stays inside it. */
struct S { u32 v[E_0 + 2]; unsigned char m0; unsigned char m1; int m2; };
struct S gs;
struct S *sp;
unsigned char *gp0;
int *an0;
int *an1;
int f1(unsigned int p0, signed char p1)
{
    const int f1k3 = 2;
    int f1a[4] = {(int)((unsigned int)((int)(k2)) - (unsigned int)(3)), (int)(g2), (int)(g1), (int)((unsigned int)((int)(g1)) + (unsigned int)(12))};
    /* f4 passes 16 or 15 as p0, both above 2, so its calls take the constant 1 rather than gs.m0. */
    return (int)(((int)((((unsigned char)(p0)) <= ((unsigned char)(f1k3))) ? ((int)(gs.m0)) : ((int)((u32)('\x01'))))) ^ (f1a[2]));
}
int f2(int *p0, signed char *p1)
{
    static unsigned int f2s = '\f';
    int f2a[4] = {(int)((unsigned int)((int)(g1)) - (unsigned int)(6)), (int)(k2), -32767, -24369};
    return (int)(((int)(((int)((unsigned int)(gs.m2) - (unsigned int)((int)(g1)))) ^ ((int)(f2s)))) ^ (f2a[2]));
}
u32 f3(unsigned char p0, unsigned int p1)
{
    unsigned char const f3k5 = 8;
    unsigned char f3l0 = 5ul;
    int f3l1 = 0;
    unsigned char c1 = 0;
    c1 = 0;
    if ((9uL) < (gs.m0)) {
        return (u32)((gs.v[g0 & 3]) * (2595814737u));
    }
L1: ;
    f3l0 = ga0[6];
    p1 = (unsigned int)((((9) != (7)) ? (((gs.v[2]) >> (0b1110))) : (1)));
    /* c1 counts from 0, so the body runs three times and c1 leaves as 3, which makes the condition
       of the return true. */
    if (++c1 < 3) goto L1;
    return (u32)((((signed char)(c1)) || (0167302)) ? ((u32)((901110628) - (gs.v[p1 & 3]))) : (k1));
}
u32 f4(int p0, int p1)
{
    static s32 f4s = true;
    u32 f4l0 = 0u;
    unsigned char f4a[4] = {(unsigned char)(p0), (unsigned char)(((unsigned char)(g2)) + (4)), 18, (unsigned char)(((unsigned char)(p1)) + (10))};
    /* Subtracting as u32 keeps the step past zero defined. The static starts at 1, so main's three
       calls see 0, -1 and -2. */
    f4s = (s32)((u32)(f4s) - (u32)(0b1));
    gs.m0 <<= 0;
    f4l0 = f1((unsigned int)((((unsigned int)(g2)) ? (16) : (15))), (signed char)((unsigned char)(g2) + (unsigned char)(g2)));
    f4l0 = f2(&ga0[4], &g2);
    /* The | (1) keeps the divisor from being zero, and p1 & 3 keeps the index inside f4a. */
    return (u32)(((u32)(((u32)(((u32)(((u32)(p0)) * (4054028403u))) / ((u32)((021557550205) | (1))))) ^ ((u32)(f4s)))) ^ ((u32)(f4a[p1 & 3])));
}
u32 f5(unsigned int p0, unsigned char p1, unsigned int p2)
{
    u8 const f5k6 = 0x1D;
    unsigned char f5l0 = 0;
    unsigned char f5l1 = 11;
    u32 f5a[4] = {(u32)(p2), (u32)(((u32)(k2)) ^ (11)), 1, 4294967294};
    /* 0 - 11 ends in the byte 0xF5, so f5l1 starts at 245, or 253 when bit 3 of gs.m2 is set. */
    f5l1 = (int)(((int)((unsigned int)(0x0) - (unsigned int)(0xB))) | ((int)((gs.m2) & (0b1001))));
    if ((gs.m1) < (gs.m0)) {
        return (u32)((s32)(gs.m2));
    }
    if (((u32)(f5l1++)) >= ((u32)((0xB) + (gs.v[0])))) {
        /* The inner assignment to f5l1 happens only when gs.m1 is zero. */
        p1 = (gs.m2) < (((gs.m1) ? (g2) : ((f5l1 = 0x2uL))));
        p1 %= (unsigned char)((f5l0) | (1));
    }
    f5l1 = f3(f5k6, (unsigned int)(k1));
    /* The masked constant is 5, so its negation is 0xFFFFFFFB. With p0 = 0xffff the index is 3,
       and 0xFFFFFFFE ^ 0xFFFFFFFB returns 5. */
    return (u32)(((u32)-((u32)(((u32)(5)) & (2440847855u)))) ^ (f5a[p0 & 3]));
}
void main(void)
{
    u32 h;
    unsigned char l0 = 0xFEUL;
    unsigned int l1 = 0x1UL;
    gp0 = &g0;
    an0 = &ga0[6];
    an1 = &ga0[2];
    sp = &gs;
    /* l1 & 3 reaches at most the terminating zero of str0; here l1 is 1 and selects 'd'. */
    l1 = (unsigned int)(((unsigned int)(f5(0xffffUL, str0[l1 & 3], (unsigned int)(g1)))) ^ ((unsigned int)(f5((unsigned int)(*gp0), (unsigned char)(l1), (unsigned int)(gs.m2)))));
    g2 = (signed char)(((signed char)((unsigned char)((signed char)(gs.v[0])) << 7UL)) % (-5l));
    gs.m2 = (int)(5);
    /* The mask limits the shift count to 15. l1 << 2 has its two low bits clear, so f4 reads
       f4a[0]. */
    l1 = f4((((signed char)((int)(gs.m0))) >> ((unsigned int)((l1) & (15l)))), (int)(((1) ? (((l1) << (2L))) : (6))));
    an0[-3] = -6;
    /* l0 is still 0xFE, so the index is 6 - 2 = 4 and the store lands in ga0[6], which an0[0]
       replaces next. Any l0 gives -2 to 5, within ga0. */
    an1[(signed char)((l0 & 7) - 2)] = -32767l;
    an0[0] = 18716;
    (*sp).m0 <<= (unsigned char)((*gp0) & (07U));
    /* gs.m2 is 5 here, so the low byte is 0xEC ^ 0x0C ^ 0x01 = 0xE1. */
    l1 = f2(&gs.m2, &g2);
    l0 = f2(&ga0[0], &g2);
    sp->v[3] %= (u32)((016122004073) | (1ul));
    l0 = f4((int)(f5((unsigned int)(k0), k2, (unsigned int)(g2))), (int)((g2) ? (gs.m2) : ((int)(gs.m1))));
    (*sp).m2 /= 0x3b40;
    l0 = f4((int)(f5(41228, l0, k2)), (int)((s32)(*gp0)));
    /* Each step makes h = h * 33 + value, modulo 2^32, so both the values and their order matter. */
    h = 5381;
    h = (h << 5) + h + (u32)g0; h = (h << 5) + h + (u32)g1; h = (h << 5) + h + (u32)g2;
    h = (h << 5) + h + (u32)ga0[0]; h = (h << 5) + h + (u32)ga0[1]; h = (h << 5) + h + (u32)ga0[2];
    h = (h << 5) + h + (u32)ga0[3]; h = (h << 5) + h + (u32)ga0[4]; h = (h << 5) + h + (u32)ga0[5];
    h = (h << 5) + h + (u32)ga0[6];
    res[0] = (unsigned char)(h >> 0); res[1] = (unsigned char)(h >> 8); res[2] = (unsigned char)(h >> 16); res[3] = (unsigned char)(h >> 24);
    h = 5381;
    h = (h << 5) + h + (u32)ga0[7]; h = (h << 5) + h + (u32)gs.v[0]; h = (h << 5) + h + (u32)gs.v[1];
    h = (h << 5) + h + (u32)gs.v[2]; h = (h << 5) + h + (u32)gs.v[3]; h = (h << 5) + h + (u32)gs.m0;
    h = (h << 5) + h + (u32)gs.m1; h = (h << 5) + h + (u32)gs.m2; h = (h << 5) + h + (u32)l0;
    h = (h << 5) + h + (u32)l1;
    res[4] = (unsigned char)(h >> 0); res[5] = (unsigned char)(h >> 8); res[6] = (unsigned char)(h >> 16); res[7] = (unsigned char)(h >> 24);
    res[8] = (unsigned char)gs.v[1]; res[9] = (unsigned char)gs.v[2]; res[10] = (unsigned char)gs.v[3]; res[11] = (unsigned char)gs.m0;
    res[12] = (unsigned char)gs.m1; res[13] = (unsigned char)gs.m2; res[14] = (unsigned char)l0; res[15] = (unsigned char)l1;
    /* Written last, so a 1 here shows that every call above returned. */
    res[16] = 1;
    while (1) {
        asm clrwdt
    }
}
