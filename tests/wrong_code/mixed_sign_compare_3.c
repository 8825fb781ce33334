/* Comparisons of two variables of different types (written by
   mixed_sign_compare.py): both operands take C's common type, chars and
   int promoted to int, of one width the unsigned one, a long over an
   unsigned int. The signed variables are negative, the unsigned ones have
   their top bit set. */
#include <system.h>

unsigned char res[64] @ 0x100;

#ifdef _ARDIX
#define CMP(T, a, op, b) ((a) op (b))
#else
/* The host's int has 32 bits: its operands take the type C gives them at
   the PIC's widths. */
typedef int s16;
typedef unsigned int u16;
typedef long s32;
typedef unsigned long u32;
#define CMP(T, a, op, b) ((T)(a) op (T)(b))
#endif
/* The six comparisons as values, one bit each, and as conditions. */
#define VALUE(k, T, a, b) \
    t = CMP(T, a, <, b); \
    t += t; t |= CMP(T, a, <=, b); \
    t += t; t |= CMP(T, a, >, b); \
    t += t; t |= CMP(T, a, >=, b); \
    t += t; t |= CMP(T, a, ==, b); \
    t += t; t |= CMP(T, a, !=, b); \
    res[k] = t
#define CONDITION(k, T, a, b) \
    t = 0; \
    if (CMP(T, a, <, b)) t |= 1; \
    if (CMP(T, a, <=, b)) t |= 2; \
    if (CMP(T, a, >, b)) t |= 4; \
    if (CMP(T, a, >=, b)) t |= 8; \
    if (CMP(T, a, ==, b)) t |= 16; \
    if (CMP(T, a, !=, b)) t |= 32; \
    res[k] = t

signed char sc = -1;
unsigned char uc = 0x80;
int si = -1;
unsigned int ui = 0x8000;
long sl = -1;
unsigned long ul = 0x80000000;
unsigned char t;

void pair0(void)
{
    VALUE(0, u16, sc, ui);
    CONDITION(1, u16, sc, ui);
}

void pair1(void)
{
    VALUE(2, s16, uc, sc);
    CONDITION(3, s16, uc, sc);
}

void pair2(void)
{
    VALUE(4, s32, uc, sl);
    CONDITION(5, s32, uc, sl);
}

void pair3(void)
{
    VALUE(6, s16, si, uc);
    CONDITION(7, s16, si, uc);
}

void pair4(void)
{
    VALUE(8, u32, si, ul);
    CONDITION(9, u32, si, ul);
}

void pair5(void)
{
    VALUE(10, u16, ui, si);
    CONDITION(11, u16, ui, si);
}

void pair6(void)
{
    VALUE(12, s32, sl, sc);
    CONDITION(13, s32, sl, sc);
}

void pair7(void)
{
    VALUE(14, s32, sl, ui);
    CONDITION(15, s32, sl, ui);
}

void pair8(void)
{
    VALUE(16, u32, ul, uc);
    CONDITION(17, u32, ul, uc);
}

void pair9(void)
{
    VALUE(18, u32, ul, sl);
    CONDITION(19, u32, ul, sl);
}

void main(void)
{
    pair0();
    pair1();
    pair2();
    pair3();
    pair4();
    pair5();
    pair6();
    pair7();
    pair8();
    pair9();
    while (1) {
        asm clrwdt
    }
}
