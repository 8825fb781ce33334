/* && and || as a value and as a condition: the right operand is evaluated
   only when the left one leaves the outcome open (no call made, no read
   through a null pointer), a wide operand is tested on all its bytes, and
   a constant operand keeps its whole value beside a comparison. */
#include <system.h>

unsigned char res[64] @ 0x100;

int l = -17386;
unsigned int u = 2048;
unsigned int zero16 = 0;
unsigned long w = 0x00080000;
unsigned char one = 1;
unsigned char calls = 0;
struct s { unsigned char x; } sv = {5};

unsigned char count(unsigned char v) { calls++; return v; }

void main(void)
{
    struct s *p = 0;
    unsigned char c;
    unsigned int wide;
    res[0] = (l != 0 && (l & 2048));
    res[1] = (one == 1 && (u | 0U));
    res[2] = (one == 1 && (zero16 ^ 2048U));
    res[3] = (one == 1 && (w >> 8));
    res[4] = (!one || (u & 2048U));
    res[5] = (one != 1 || (u & 2048U));
    res[6] = (u & 2048U) || one == 7;
    res[7] = one == 7 || (w & 0x80000L);
    c = count(1) || count(0);
    res[8] = calls;
    res[9] = c;
    calls = 0;
    c = count(0) && count(1);
    res[10] = calls;
    res[11] = c;
    res[12] = p && p->x;
    p = &sv;
    res[13] = p && p->x;
    wide = (one == 1) && (u & 2048U);
    res[14] = wide;
    res[15] = wide >> 8;
    res[16] = (one == 1 && (u & 2048U)) ? 4 : 5;
    res[17] = !(one == 1 && (u & 2048U));
    if ((one == 1) && (0x300 & 0x100)) res[18] = 1; else res[18] = 2;
    if (!one || (0x300 & 0x100)) res[19] = 1; else res[19] = 2;
    res[20] = one == 1 && (0x300 & 0x100);
    res[21] = 3;
    while ((one == 1) && (0x300 & 0x100)) {
        res[21] = 4;
        break;
    }
    if (l != 0 && (l & 2048)) res[22] = 1; else res[22] = 2;
    if (one == 1 && (w >> 8)) res[23] = 1; else res[23] = 2;
    res[24] = one && 0;
    res[25] = 0 || u;
    while (1) {
        asm clrwdt
    }
}
