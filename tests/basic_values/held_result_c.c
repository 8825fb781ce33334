/* held_result.bas in C: one call's result held in a temporary while the
   other call runs. */
#include <system.h>

unsigned char res[16] @ 0x100;
unsigned char r;

unsigned char id(unsigned char v) { return v; }
unsigned char seven(void) { return 7; }

void main(void)
{
    /* 50 - 7 = 0x2B */
    r = id(50) - seven();
    res[0] = r;
    while (1) {
        asm clrwdt
    }
}
