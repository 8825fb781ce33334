/* A signed 16-bit comparison whose high bytes are equal decides on the low
   bytes with a compare-and-skip that lands on the branch after it. */
#include <system.h>

unsigned char res[64] @ 0x100;

int g0;
int v[4];
unsigned char k;

void set(void)
{
    g0 = 1;
}

void main(void)
{
    set();
    if ((int)((unsigned int)7 * (unsigned int)v[k & 3]) >= g0)
        res[0] = 1;
    else
        res[0] = 2;
    g0 = 300;
    v[1] = 40;
    k = 1;
    if ((int)((unsigned int)7 * (unsigned int)v[k & 3]) >= g0)
        res[1] = 1;
    else
        res[1] = 2;
    if (v[1] * 7 < g0)
        res[2] = 1;
    else
        res[2] = 2;
    while (1) {
        asm clrwdt
    }
}
