/* Comparisons of operands of one width and different signs, of equal
   bits (written by mixed_sign_compare.py), and with constants of their
   written type: ui == si is 0xFFFF == 0xFFFF, ui < -1 compares with 0xFFFF,
   sl < 0xFFFFFFFFUL is unsigned, uj < -1L a long comparison. */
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
unsigned char uc = 0xFF;
int si = -1;
unsigned int ui = 0xFFFF;
long sl = -1;
unsigned long ul = 0xFFFFFFFF;
unsigned int uj = 0x8000;
unsigned long uk = 0x80000000;
unsigned char t;

void pair0(void)
{
    VALUE(0, u16, ui, si);
    CONDITION(1, u16, ui, si);
}

void pair1(void)
{
    VALUE(2, u32, ul, si);
    CONDITION(3, u32, ul, si);
}

void pair2(void)
{
    VALUE(4, s16, uc, sc);
    CONDITION(5, s16, uc, sc);
}

void pair3(void)
{
    VALUE(6, u16, -1, ui);
    CONDITION(7, u16, -1, ui);
}

void pair4(void)
{
    VALUE(8, u32, uk, -1L);
    CONDITION(9, u32, uk, -1L);
}

void pair5(void)
{
    VALUE(10, u16, sc, 0xFFU);
    CONDITION(11, u16, sc, 0xFFU);
}

void pair6(void)
{
    VALUE(12, u32, si, 0xFFFFFFFF);
    CONDITION(13, u32, si, 0xFFFFFFFF);
}

void pair7(void)
{
    VALUE(14, u16, 0, uj);
    CONDITION(15, u16, 0, uj);
}

void pair8(void)
{
    VALUE(16, s32, -1L, ui);
    CONDITION(17, s32, -1L, ui);
}

void pair9(void)
{
    VALUE(18, u32, sl, 0UL);
    CONDITION(19, u32, sl, 0UL);
}

void pair10(void)
{
    VALUE(20, s32, uj, -32768);
    CONDITION(21, s32, uj, -32768);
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
    pair10();
    while (1) {
        asm clrwdt
    }
}
