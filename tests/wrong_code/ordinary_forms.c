/* Ordinary C the compilers once refused with an internal error: an object
   at a cast constant address, volatile or not (how a register is reached;
   on the host the addresses are the bytes of `reg`), sizeof of a type
   named by its sign alone, a string returned as a RAM pointer, and a
   member reached through an assignment's value. */
#include <system.h>

unsigned char res[64] @ 0x100;

unsigned char reg[4] @ 0x1A0;
#ifdef _ARDIX_H_
#define AT(a) (a)
#else
#define AT(a) ((unsigned char *)reg + ((a) - 0x1A0))
#endif

struct S { unsigned char a; unsigned char b; };
struct S standin_obj = {3, 4};
struct S *standin = &standin_obj;
struct S *f;

static const char *name(void) { return "mov"; }
char *other(unsigned char k) { if (k) return "xy"; return "z"; }
unsigned char first(void) { return (f = standin)->a; }
unsigned char second(struct S *s) { struct S *t; return (t = s)->b; }

void main(void)
{
    const char *p;
    *(unsigned char *)AT(0x1A0) = 5;
    *(volatile unsigned char *)AT(0x1A1) = 6;
    *(unsigned char volatile *)AT(0x1A2) = 7;
    *(unsigned char *)AT(0x1A0) |= 0x80;
    res[0] = reg[0];
    res[1] = reg[1];
    res[2] = reg[2];
    res[3] = *(volatile unsigned char *)AT(0x1A1);
    *(volatile unsigned int *)AT(0x1A2) = 0x1234;
    res[4] = reg[2];
    res[5] = reg[3];
    /* (the host's unsigned is wider than the PIC's) */
    res[6] = sizeof (unsigned) >= 2 && sizeof (unsigned) <= 4;
    res[7] = sizeof (signed) == sizeof (unsigned);
    res[8] = sizeof (unsigned long);
    p = name();
    res[9] = p[0];
    res[10] = p[2];
    p = other(1);
    res[11] = p[1];
    p = other(0);
    res[12] = p[0];
    res[13] = first();
    res[14] = second(standin);
    res[15] = (f = standin)->b;
    while (1) {
        asm clrwdt
    }
}
