/* Many instances of one operator template with the same operand types and
   another constant each: switches over a signed and an unsigned char, an
   int and a long with negative, 16-bit and wider case values, a chain of
   comparisons with constants and one over a value in a local of a block.
   Past the second instance of a body the compiler copies the body it read
   for an earlier one instead of reading it again; each copy must compare
   with its own constant and write its own result and locals. */
#include <system.h>

unsigned char res[64] @ 0x100;

typedef unsigned char u8;

u8 by_schar(signed char c)
{
    switch (c) {
    case -128: return 1;
    case -3: return 2;
    case 0: return 3;
    case 7: return 4;
    case 127: return 5;
    default: return 6;
    }
}

u8 by_uchar(u8 c)
{
    switch (c) {
    case 0: return 1;
    case 9: return 2;
    case 128: return 3;
    case 200: return 4;
    case 255: return 5;
    default: return 6;
    }
}

u8 by_int(int i)
{
    switch (i) {
    case -32768: return 1;
    case -300: return 2;
    case -1: return 3;
    case 255: return 4;
    case 256: return 5;
    case 32767: return 6;
    default: return 7;
    }
}

u8 by_long(long l)
{
    switch (l) {
    case -2147483647L - 1: return 1;
    case -40000L: return 2;
    case -1: return 3;
    case 65535L: return 4;
    case 65536L: return 5;
    case 0x12345678L: return 6;
    default: return 7;
    }
}

u8 chain(unsigned int u)
{
    u8 n = 0;
    if (u == 1) n = n + 1;
    if (u == 2) n = n + 2;
    if (u == 1000) n = n + 4;
    if (u == 40000) n = n + 8;
    if (u == 65535) n = n + 16;
    return n;
}

u8 in_block(u8 k)
{
    u8 n = 0;
    {
        int v = k * 100;
        if (v == 100) n = 1;
        if (v == 200) n = 2;
        if (v == 300) n = 3;
        if (v == 25500) n = 4;
    }
    return n;
}

signed char schars[] = {-128, -3, 0, 7, 127, -2};
u8 uchars[] = {0, 9, 128, 200, 255, 1};
int ints[] = {-32768, -300, -1, 255, 256, 32767, 0};
unsigned int uints[] = {1, 2, 1000, 40000, 65535, 3};
u8 blocks[] = {1, 2, 3, 255, 0};

void main(void)
{
    u8 i;
    u8 at = 0;
    for (i = 0; i < 6; i++) res[at++] = by_schar(schars[i]);
    for (i = 0; i < 6; i++) res[at++] = by_uchar(uchars[i]);
    for (i = 0; i < 7; i++) res[at++] = by_int(ints[i]);
    res[at++] = by_long(-2147483647L - 1);
    res[at++] = by_long(-40000L);
    res[at++] = by_long(-1);
    res[at++] = by_long(65535L);
    res[at++] = by_long(65536L);
    res[at++] = by_long(0x12345678L);
    res[at++] = by_long(0x12345679L);
    for (i = 0; i < 6; i++) res[at++] = chain(uints[i]);
    for (i = 0; i < 5; i++) res[at++] = in_block(blocks[i]);
    while (1) {
        asm clrwdt
    }
}
