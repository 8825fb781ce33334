/* A call through an element of a table of function pointers whose index is
   itself a call, or through the pointer a call returns: that call runs
   before any parameter is passed, also when it reaches the function the
   table points at, directly or through the table, or when the arguments
   call as well. */
#include <system.h>

unsigned char res[64] @ 0x100;

typedef unsigned char u8;

u8 f(u8 a, u8 b) { return (u8)(a * 3 + b); }
u8 d(u8 a, u8 b) { return (u8)(a - b * 2); }
typedef u8 (*op)(u8, u8);
op table[2];
struct S { u8 n; op two[2]; } s;
u8 k;

u8 g(u8 a) { return (u8)(f(a, 4) & 1); }
u8 t(u8 a) { return (u8)(table[0](a, 1) & 1); }
u8 w(u8 a) { return (u8)(d(a, 1) & 1); }
op pick(u8 i) { k = f(9, 9) - 25; return table[i & 1]; }

void main(void)
{
    table[0] = f;
    table[1] = d;
    s.two[0] = d;
    s.two[1] = f;
    k = 5;
    res[0] = table[g(1)](k, 7);
    res[1] = table[g(2)](k, 7);
    res[2] = table[t(2)](k, 9);
    res[3] = table[t(1)](k, 9);
    res[4] = table[w(2)](k, 1);
    res[5] = table[w(3)](k, 1);
    res[6] = table[g(1)](f(k, 1), 2);
    res[7] = table[t(2)](k, f(2, k));
    res[8] = table[g(k)](k, 2) + table[w(k)](3, k);
    res[9] = s.two[g(1)](k, 3);
    res[10] = s.two[t(2)](k, 3);
    res[11] = pick(0)(k, 3);
    res[12] = pick(1)(4, k);
    res[13] = pick(g(1))(k, 6);
    res[14] = table[(u8)(g(k) + t(k)) & 1](k, table[w(k)](k, 1));
    while (1) {
        asm clrwdt
    }
}
