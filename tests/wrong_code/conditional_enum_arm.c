/* A ?: with an enum arm beside an integer arm, each order: an enumerator
   is an int constant (c ? EA : sc is an int, as c ? 3 : sc), an enum
   variable or an enumerator beyond an int's range the integer of its
   width and sign (e of 3 and 200 an unsigned char, g and GA of 40000 an
   unsigned int), a bit arm beside either; under a cast, in an operation,
   assigned wider and as a condition. */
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

enum E { EA = 3, EB = 200 } e = EB;
enum F { FA = -2, FB = 300 } f = FA;
enum G { GA = 40000 } g = GA;
signed char sc = -1;
unsigned char uc = 0xFE;
int si = -1;
unsigned int ui = 0xFFFE;
long sl = -2;
unsigned long ul = 0xFFFFFFFE;
unsigned char z = 0, one = 1;
bit b1;
long l;
unsigned char n;

void put(u32 x)
{
    res[n] = x;
    res[n + 1] = x >> 8;
    res[n + 2] = x >> 16;
    res[n + 3] = x >> 24;
    n += 4;
}

void main(void)
{
    b1 = 1;
    res[0] = (long)COND(s16, z, EA, sc) < 0;
    res[1] = COND(s16, z, EA, sc) >> 8;
    res[2] = COND(s16, z, e, sc) + 1;
    res[3] = (COND(s16, one, sc, EA) & 0xFF00) >> 8;
    if (COND(s16, z, EA, sc) < 0) res[4] = 5;
    res[5] = COND(s16, z, b1, e) + COND(s16, one, b1, e);
    res[6] = COND(u16, z, GA, sc) > 0;
    res[7] = COND(u16, one, GA, sc) >> 15;
    n = 8;
    put((long)COND(s16, z, EA, sc));
    put((long)COND(s16, one, EA, sc));
    put((long)COND(s16, z, sc, EA));
    put((long)COND(s16, z, e, sc));
    put((long)COND(s16, one, e, sc));
    put((long)COND(s16, z, uc, e));
    put((long)COND(s16, z, EA, uc));
    put((long)COND(u16, z, e, ui));
    put((long)COND(s32, z, e, sl));
    put((u32)COND(u32, z, ul, e));
    put((long)COND(s16, z, EA, b1));
    put((long)COND(u16, one, FA, ui));
    l = COND(u16, z, g, sc);
    put(l);
    l = COND(s16, z, f, sc);
    put(l);
    while (1) {
        asm clrwdt
    }
}
