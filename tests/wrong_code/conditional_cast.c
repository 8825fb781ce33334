/* A ?: whose arms differ in width or signedness, under a cast, in an
   operation, as an argument or assigned wider: both arms take C's common
   type of the arms first (c ? 7 : sc is an int, sign-extended from the
   signed char; c ? si : ui an unsigned int, so (long) of it is 65535). */
#include <system.h>

unsigned char res[64] @ 0x100;

typedef int s16;
typedef unsigned int u16;
typedef long s32;
typedef unsigned long u32;

#ifdef _ARDIX
#define COND(T, c, a, b) ((c) ? (a) : (b))
#else
/* The host's int has 32 bits: its arms take the type C gives them at the
   PIC's widths. */
#define COND(T, c, a, b) ((c) ? (T)(a) : (T)(b))
#endif

signed char sc = -1;
unsigned char uc = 0xFE;
int si = -1;
unsigned int ui = 0xFFFE;
long sl = -2;
unsigned long ul = 0xFFFFFFFE;
unsigned char z = 0, one = 1;
unsigned long m = 0;
int i;
unsigned int u;
long l;
unsigned long v;
unsigned char n;

void put(u32 x)
{
    res[n] = x;
    res[n + 1] = x >> 8;
    res[n + 2] = x >> 16;
    res[n + 3] = x >> 24;
    n += 4;
}

s32 wide(s32 x)
{
    return x;
}

unsigned int narrow(unsigned int x)
{
    return x;
}

void main(void)
{
    i = (int)COND(s16, z, (int)7, sc);
    res[0] = i >> 8;
    i = (int)COND(s16, m, (int)7, sc);
    res[1] = i >> 8;
    i = (int)(COND(s16, m, (int)7, sc) & 11176);
    res[2] = i >> 8;
    u = (unsigned int)COND(s16, z, 7, sc);
    res[3] = u >> 8;
    res[4] = (unsigned char)COND(s16, z, 7, sc);
    res[5] = (COND(s16, z, 7, sc) + 1000) >> 8;
    res[6] = (COND(s16, one, sc, 7) < 0) ? 1 : 2;
    res[7] = COND(s16, z, uc, sc) >> 8;
    res[8] = COND(s16, one, sc, uc) >> 8;
    res[9] = COND(s16, z, sc, uc) >> 8;
    res[10] = COND(u16, one, si, ui) >> 15;
    res[11] = COND(u16, z, ui, sc) >> 15;
    res[12] = COND(u32, one, sl, ul) >> 31;
    res[13] = COND(s32, z, sl, ui) >> 31;
    n = 14;
    l = (long)COND(s16, z, 7, sc);
    put(l);
    l = (long)COND(s16, one, sc, uc);
    put(l);
    l = (long)COND(u16, z, ui, sc);
    put(l);
    l = (long)COND(u16, one, si, ui);
    put(l);
    v = (unsigned long)COND(u16, one, sc, ui);
    put(v);
    l = COND(u16, one, si, ui);
    put(l);
    l = COND(u16, z, ui, -1);
    put(l);
    v = COND(u32, z, ul, sc);
    put(v);
    l = wide(COND(u16, z, ui, sc));
    put(l);
    l = wide(COND(s16, z, 7, sc));
    put(l);
    u = narrow(COND(s16, z, uc, sc));
    put(u);
    l = COND(u16, one, sc, ui) + COND(s16, z, 7, sc);
    put(l);
    while (1) {
        asm clrwdt
    }
}
