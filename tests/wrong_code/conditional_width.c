/* A ?: whose value the operands type, inside a cast or an operation: a
   narrow constant on one side does not cut the wider other side. */
#include <system.h>

unsigned char res[64] @ 0x100;

/* The host's long is a mode attribute, which arrays and pointers do not
   take. */
typedef long s32;

signed char zero;
unsigned char one = 1;
unsigned int gu = 0xFFFD;
long gl = -3;
s32 ga0[2] = {-3, 5};
s32 *gp1;
unsigned int v;
int s;
unsigned long l;

void main(void)
{
    gp1 = &ga0[0];
    v = (unsigned int)((zero) ? (4UL) : (gu));
    res[0] = v;
    res[1] = v >> 8;
    v = (unsigned int)((zero) ? (4U) : ((unsigned int)(gl)));
    res[2] = v;
    res[3] = v >> 8;
    v = (unsigned int)(((unsigned int)(((unsigned long)(zero)) ? (4UL) : ((unsigned int)(*gp1)))) >> (0));
    res[4] = v;
    res[5] = v >> 8;
    v = (zero ? 4 : gu) + 1;
    res[6] = v;
    res[7] = v >> 8;
    s = (int)((one) ? (-2) : (gl));
    res[8] = s;
    res[9] = s >> 8;
    l = (unsigned long)((zero) ? (7) : (ga0[0])) ^ 0x10;
    res[10] = l;
    res[11] = l >> 8;
    res[12] = l >> 16;
    res[13] = l >> 24;
    v = (unsigned int)((zero) ? (gu) : (4UL));
    res[14] = v;
    res[15] = v >> 8;
    while (1) {
        asm clrwdt
    }
}
