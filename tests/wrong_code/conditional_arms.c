/* More places of a ?: whose arms differ in width or signedness: compared,
   shifted, negated, complemented, multiplied, nested, returned, added to a
   long, indexing, with a bit or an enum arm, as a condition, and chosen
   by a constant condition. */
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
bit b1;
enum E { EA = 3, EB = 200 } e = EB;
long l;
unsigned long v;
unsigned char n;
unsigned char arr[8] = {1, 2, 3, 4, 5, 6, 7, 8};
unsigned char *p;

void put(u32 x)
{
    res[n] = x;
    res[n + 1] = x >> 8;
    res[n + 2] = x >> 16;
    res[n + 3] = x >> 24;
    n += 4;
}

s32 ret(void)
{
    return COND(u16, one, si, ui);
}

s32 ret2(void)
{
    return COND(s16, z, 7, sc);
}

void main(void)
{
    b1 = 1;
    res[0] = COND(s16, z, 7, sc) < 0;
    res[1] = COND(s16, one, sc, uc) >> 1;
    res[2] = COND(s16, z, b1, sc) >> 8;
    res[3] = COND(s16, one, b1, sc);
    res[5] = COND(s16, one, e, 7);
    res[6] = arr[COND(s16, z, 9, (signed char)3)];
    p = one ? &arr[1] : &arr[2];
    res[7] = *p;
    res[8] = COND(s16, z, 1, COND(s16, one, sc, uc)) >> 8;
    n = 9;
    l = (long)COND(u16, z, 7, COND(u16, one, sc, ui));
    put(l);
    put(ret());
    put(ret2());
    l = 0;
    l += COND(u16, one, si, ui);
    put(l);
    l = (long)(COND(s16, z, 7, sc) * 3);
    put(l);
    l = (long)(-COND(s16, one, sc, uc));
    put(l);
    l = (long)(~COND(s16, one, uc, sc));
    put(l);
    v = (unsigned long)(COND(s16, z, uc, sc) - 1);
    put(v);
    res[n] = (char)COND(s16, one, sc, 7);
    res[n + 1] = COND(s16, one, sc, 7) == -1;
    res[n + 2] = COND(s32, one, sc, sl) == -1;
    if (COND(s16, z, uc, sc) < 0) res[n + 3] = 5;
    n += 4;
    l = (long)COND(u16, 1, si, ui);
    put(l);
    l = COND(u16, 0, ui, -1);
    put(l);
    l = (long)COND(u16, 1, sc, ui);
    put(l);
    v = COND(s16, 1, sc, uc);
    put(v);
    while (1) {
        asm clrwdt
    }
}
