/* The C compilers share the call and operator code of the BASIC ones: the
   calls of calls.bas, written in C. */
#include <system.h>

unsigned char res[16] @ 0x100;
unsigned char r;

unsigned char id(unsigned char v) { return v; }
unsigned char seven(void) { return 7; }
unsigned char twice(unsigned char v) { return id(v) + id(v); }

void main(void)
{
    /* 3 + (2 + 1) */
    r = id(3) + (id(2) + 1);
    res[0] = r;
    /* (2 + 1) + 3 */
    r = (id(2) + 1) + id(3);
    res[1] = r;
    /* 10 - (3 + 1) */
    r = id(10) - (id(3) + 1);
    res[2] = r;
    /* 3 + 4 */
    r = id(3) + id(4);
    res[3] = r;
    /* 3 + (4 + 4) */
    r = id(3) + twice(4);
    res[4] = r;
    /* 50 - 7 = 0x2B */
    r = id(50) - seven();
    res[5] = r;
    /* 7 - 50 = -43, 0xD5 in a byte */
    r = seven() - id(50);
    res[6] = r;
    while (1) {
        asm clrwdt
    }
}
