/* Variables of the file declared static with an initial value: scalars of
   each width, arrays and a structure, beside a global of the name the
   operators give their own locals (x), and statics of a function, which
   take their value once. Each initialised static of the file is set by
   code that runs once, and the locals of the operators that code uses
   were written as globals of the file: two statics, or one beside a
   global x, did not link ("Duplicate global var"), and a function's
   comparison that took the same operator body afterwards jumped to that
   code's labels ("Cant find Conditional Branch destination"). */
#include <system.h>

unsigned char res[64] @ 0x100;

typedef unsigned char u8;

struct pair { u8 lo; int hi; };

int x = 0x1234;
static u8 small = 7;
static int word = -300;
static unsigned long wide = 0x12345678;
static u8 table[4] = { 1, 2, 3, 4 };
static struct pair both = { 9, -2 };
static signed char negative = -5;

u8 counter(void)
{
    static u8 calls = 10;
    calls++;
    return calls;
}

u8 far_below(signed char v)
{
    if (v == -3577l) return 1;
    if (v != -3577l) return 2;
    return 3;
}

int total(int add)
{
    static int sum = 1000;
    sum = sum + add;
    return sum;
}

void main(void)
{
    u8 i;
    res[0] = small;
    res[1] = (u8)word;
    res[2] = (u8)(word >> 8);
    for (i = 0; i < 4; i++) res[3 + i] = (u8)(wide >> (8 * i));
    for (i = 0; i < 4; i++) res[7 + i] = table[i];
    res[11] = both.lo;
    res[12] = (u8)both.hi;
    res[13] = (u8)(both.hi >> 8);
    res[14] = (u8)negative;
    res[15] = (u8)x;
    res[16] = (u8)(x >> 8);
    res[17] = counter();
    res[18] = counter();
    res[19] = counter();
    res[20] = (u8)total(5);
    res[21] = (u8)(total(-7) >> 8);
    small = small + table[3];
    res[22] = small;
    x = x + small;
    res[23] = (u8)x;
    res[24] = far_below(negative);
    while (1) {
        asm clrwdt
    }
}
