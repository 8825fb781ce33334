/* Overloads of functions with external linkage whose parameters differ
   only where the object's parameter records do not tell them apart (the
   const of a pointer's target), beside one that differs in width. Both of
   each pair are defined and called; they went into the object under one
   name, and the link refused the second as a redefinition. */
#include <system.h>

unsigned char res[64] @ 0x100;

typedef unsigned char u8;
typedef unsigned int u16;
struct pt { u8 a; u8 b; };

u8 pick(u8 *p) { return *p + 1; }
u8 pick(const u8 *p) { return *p + 0x20; }
u8 pick(u16 w) { return (u8)(w >> 8); }
u8 sum(struct pt *s, u8 k) { s->a = s->a + k; return s->a + s->b; }
u8 sum(const struct pt *s, u8 k) { return s->a * k + s->b; }
u8 deep(u8 **p) { return **p + 3; }
u8 deep(const u8 **p) { return **p + 0x30; }

u8 x = 4;
const u8 k = 6;
struct pt s = {2, 3};
const struct pt t = {5, 7};

void main(void)
{
    u8 *px = &x;
    const u8 *pk = &k;
    const struct pt *cp = &t;
    res[0] = pick(&x);
    res[1] = pick(&k);
    res[2] = pick((u16)0x1234);
    res[3] = sum(&s, 2);
    res[4] = sum(cp, 2);
    res[5] = s.a;
    res[6] = deep(&px);
    res[7] = deep(&pk);
    while (1) {
        asm clrwdt
    }
}
