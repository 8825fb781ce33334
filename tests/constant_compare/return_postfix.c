/* return x++ and return x-- give the value before the step, for 8, 16
   and 32-bit locals and globals; the global keeps the step. */
#include <system.h>

unsigned char res[64] @ 0x100;

/* The host's 32-bit long is a type attribute, which a function's return
   type does not take: it is named through a typedef. */
typedef long wide;

unsigned int gw = 1000;
long gl = -1;
unsigned char gk = 255;

unsigned char local_byte(void)
{
    unsigned char k = 77;
    return k--;
}
signed char local_signed(void)
{
    signed char c = 1;
    return c++;
}
unsigned int global_word(void) { return gw++; }
wide global_long(void) { return gl--; }
unsigned char global_byte(void) { return gk++; }
wide widened(void)
{
    unsigned char k = 200;
    return k++;
}

void main(void)
{
    long l;
    unsigned int w;
    res[0] = local_byte();
    res[1] = local_signed();
    w = global_word();
    res[2] = w;
    res[3] = w >> 8;
    res[4] = gw;
    res[5] = gw >> 8;
    l = global_long();
    res[6] = l;
    res[7] = l >> 24;
    res[8] = gl;
    res[9] = gl >> 24;
    res[10] = global_byte();
    res[11] = gk;
    l = widened();
    res[12] = l;
    res[13] = l >> 8;
    while (1) {
        asm clrwdt
    }
}
