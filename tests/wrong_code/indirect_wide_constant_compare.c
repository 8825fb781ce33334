/* A comparison of a value read through a pointer or an index with a
   constant beyond its range is decided at compile time, but the code that
   reads the value closes a scope after the decision's mark, so if, while,
   for, ?:, && and || took the true way of a false comparison: with *pu 0,
   *pu >= 0x10000 was true. */
#include <system.h>

unsigned char res[64] @ 0x100;

unsigned int ui, *pu = &ui, arr[4];
unsigned char i, c = 1;

void main(void)
{
    unsigned char n = 0;
    if (arr[i] >= 0x10000)
        res[0] = 1;
    if (*pu >= 0x10000L)
        res[1] = 1;
    if (0xAF6CCAF <= *pu)
        res[2] = 1;
    if (*pu > 0x10000)
        res[3] = 1;
    if (*pu >= 0x1FFFF)
        n |= 1;
    else
        n |= 2;
    if (*pu < 0x10000)
        n |= 4;
    else
        n |= 8;
    if (*pu <= 0x1FFFF)
        n |= 16;
    if (*pu >= 0x10000 && c)
        n |= 32;
    if (c && *pu >= 0x10000)
        n |= 64;
    if (*pu >= 0x10000 || !c)
        n |= 128;
    res[4] = n;
    res[5] = *pu >= 0x10000 ? 3 : 4;
    res[6] = arr[i] < 0x10000 ? 5 : 6;
    while (*pu >= 0x10000) {
        res[7]++;
        break;
    }
    for (n = 0; arr[i] > 0x10000 && n < 3; n++)
        res[8]++;
    n = 0;
    do {
        n++;
    } while (*pu <= 0x10000 && n < 4);
    res[9] = n;
    while (1) {
        asm clrwdt
    }
}
