/* A goto may enter a block from outside, as C's labels belong to the
   whole function: forward into a block, back into one behind the jump,
   and into the body of an if whose condition is false, a constant 0
   included, which then keeps that body. */
#include <system.h>

unsigned char res[64] @ 0x100;

unsigned char n, k, f;

void main(void)
{
    n = 0;
    goto inside;
    res[0] = 9;
    {
        res[1] = 7;
    inside:
        n++;
    }
    res[2] = n;
    k = 0;
    {
    again:
        k += 3;
    }
    if (k < 9) goto again;
    res[3] = k;
    f = 0;
    goto taken;
    if (f) {
    taken:
        res[4] = 5;
    }
    res[5] = 6;
    goto left_out;
    if (0) {
        res[6] = 9;
    left_out:
        res[7] = 8;
    }
    res[8] = 4;
    while (1) {
        asm clrwdt
    }
}
