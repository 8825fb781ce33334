/* A long argument shifted left past 24 bits: its top byte is rotated
   through the carry in the argument itself and then masked. Nothing in the
   caller reads the argument after the mask, but the routine does. */
#include <system.h>

unsigned char res[64] @ 0x100;

signed char m = -1;
unsigned char u = 0xB7;

void take(unsigned char at, unsigned long p)
{
    res[at] = p;
    res[at + 1] = p >> 8;
    res[at + 2] = p >> 16;
    res[at + 3] = p >> 24;
}

void main(void)
{
    take(0, ((unsigned long)m) << 26);
    take(4, ((unsigned long)u) << 27);
    while (1) {
        asm clrwdt
    }
}
