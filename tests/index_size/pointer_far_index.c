/* With 2-byte indexes, a constant index past 255 through a pointer moves
   the pointer by its whole value, not by its low byte: written and read
   in a function, through a pointer variable, as an element's address and
   on wider elements. An object that large fits the PIC18's RAM alone. */
#include <system.h>

unsigned char res[64] @ 0x100;

unsigned char big[300];
unsigned int wide[150];
void put(unsigned char *a) { a[299] = 43; a[256] = 44; a[43] = 1; }
unsigned char get(unsigned char *a) { return a[299]; }
void main(void)
{
    unsigned char *p = big;
    unsigned char *q;
    unsigned int *w = wide;
    put(big);
    res[0] = big[299];
    res[1] = big[43];
    res[2] = big[256];
    res[3] = get(big);
    p[280] = 7;
    res[4] = big[280];
    res[5] = *(p + 281) = 8;
    res[6] = big[281];
    res[7] = big[24];
    q = &p[290];
    *q = 9;
    res[8] = big[290];
    res[9] = big[34];
    w[140] = 0x1234;
    res[10] = wide[140];
    res[11] = wide[140] >> 8;
    res[12] = w[140] >> 8;
    res[13] = *(&p[257] - 1);
    while (1) {
        asm clrwdt
    }
}
