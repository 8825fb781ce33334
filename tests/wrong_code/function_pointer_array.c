/* Arrays of function pointers declared without a typedef, u8 (*t[2])(u8, u8):
   outside every function and in one, static, of two dimensions, of an open
   dimension, of pointers to functions returning pointers, left to be
   assigned or initialised with function names, and called through their
   elements at constant and variable indexes; and single pointers declared
   so with an initial value. The C compilers refused the dimensions, the
   initial values and the call through an element. */
#include <system.h>

unsigned char res[64] @ 0x100;

typedef unsigned char u8;

u8 add(u8 a, u8 b) { return (u8)(a + b); }
u8 sub(u8 a, u8 b) { return (u8)(a - b); }
u8 mul(u8 a, u8 b) { return (u8)(a * b); }
unsigned int wide(unsigned int a, u8 b) { return a << b; }

u8 (*table[2])(u8, u8);
u8 (*init[3])(u8, u8) = {sub, mul, add};
static u8 (*grid[2][2])(u8, u8) = {{add, sub}, {mul, add}};
unsigned int (*wides[1])(unsigned int, u8) = {wide};
u8 k;
u8 (*one)(u8, u8) = sub;
u8 (*open[])(u8, u8) = {add, sub, mul};
u8 cells[3];
u8 *cell(u8 i) { return &cells[i]; }
u8 *(*cells_at[2])(u8) = {cell, cell};

u8 apply(u8 i, u8 a) { return table[i & 1](a, 2); }

void main(void)
{
    u8 (*loc[2])(u8, u8) = {mul, sub};
    u8 (*two)(u8, u8) = add;
    static u8 (*kept[2])(u8, u8) = {sub, add};
    u8 i;
    unsigned int w;
    table[0] = add;
    table[1] = sub;
    k = 3;
    res[0] = table[0](9, 4);
    res[1] = table[1](9, 4);
    for (i = 0; i < 3; i++) res[2 + i] = init[i](k, 2);
    for (i = 0; i < 2; i++) res[5 + i] = loc[i](k + i, 5);
    res[7] = grid[1][0](k, 7);
    res[8] = grid[k & 1][1](20, k);
    res[9] = apply(0, 40);
    res[10] = apply(k, 40);
    w = wides[0](0x0123, k);
    res[11] = (u8)w;
    res[12] = (u8)(w >> 8);
    table[1] = init[1];
    loc[0] = grid[0][1];
    res[13] = table[1](k, k);
    res[14] = loc[0](k, 1);
    res[15] = sizeof(init) / sizeof(init[0]);
    res[16] = one(9, 4);
    res[17] = two(9, 4);
    res[18] = sizeof(open) / sizeof(open[0]);
    res[19] = open[k - 1](k, 6);
    res[20] = kept[k & 1](k, 6);
    *cells_at[k & 1](2) = 7;
    res[21] = cells[2];
    while (1) {
        asm clrwdt
    }
}
