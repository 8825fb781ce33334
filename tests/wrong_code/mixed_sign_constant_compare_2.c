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
    VALUE(0, u16, si, ui);
    CONDITION(1, u16, si, ui);
}

void pair1(void)
{
    VALUE(2, u32, ul, sc);
    CONDITION(3, u32, ul, sc);
}

void pair2(void)
{
    VALUE(4, s32, sl, ui);
    CONDITION(5, s32, sl, ui);
}

void pair3(void)
{
    VALUE(6, u16, uj, -1);
    CONDITION(7, u16, uj, -1);
}

void pair4(void)
{
    VALUE(8, u32, sl, 0xFFFFFFFFUL);
    CONDITION(9, u32, sl, 0xFFFFFFFFUL);
}

void pair5(void)
{
    VALUE(10, s16, uc, -1);
    CONDITION(11, s16, uc, -1);
}

void pair6(void)
{
    VALUE(12, s32, uj, 0L);
    CONDITION(13, s32, uj, 0L);
}

void pair7(void)
{
    VALUE(14, u16, si, 65535U);
    CONDITION(15, u16, si, 65535U);
}

void pair8(void)
{
    VALUE(16, u32, uk, 0);
    CONDITION(17, u32, uk, 0);
}

void pair9(void)
{
    VALUE(18, s16, sc, 200);
    CONDITION(19, s16, sc, 200);
}

void pair10(void)
{
    VALUE(20, u32, uk, -0x7FFFFFFFL);
    CONDITION(21, u32, uk, -0x7FFFFFFFL);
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
