/* A pointer converted to an integer is its address: (long)vp and
   (unsigned long)vp widen the 16-bit address, (int) keeps it and
   (unsigned char) its low byte, as does a plain copy into a long. The
   copy into a long once took the operator function that copies nothing
   between two unlike types, and the long kept its old value. */
#include <system.h>

unsigned char res[64] @ 0x100;

void *vp;
char c;
char *cp = &c;
long d = 0x55555555;
unsigned long ud = 0x55555555;
int di;
unsigned char uc;

void put4(unsigned char at, unsigned long value)
{
    res[at] = value;
    res[at + 1] = value >> 8;
    res[at + 2] = value >> 16;
    res[at + 3] = value >> 24;
}

void main(void)
{
    vp = (void *)12;
    d = (long)vp;
    put4(0, d);
    ud = (unsigned long)vp;
    put4(4, ud);
    di = (int)vp;
    res[8] = di;
    res[9] = di >> 8;
    vp = (void *)0xFFF0;
    d = (long)vp;
    put4(10, d);
    ud = (unsigned long)vp + 0x20;
    put4(14, ud);
    uc = (unsigned char)vp;
    res[18] = uc;
    d = (long)cp - (long)&c;
    put4(19, d);
    d = 0x55555555;
    d = vp;
    put4(23, d);
    while (1) {
        asm clrwdt
    }
}
