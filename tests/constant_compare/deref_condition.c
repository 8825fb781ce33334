/* A value read through a pointer as a condition: if (*p), *p ? a : b and
   a loop on *p, for 8, 16 and 32-bit targets that hold 0 and that do not,
   with bytes that are not 0 right after them (a test that reads past the
   value takes them). */
#include <system.h>

unsigned char res[64] @ 0x100;

typedef long wide;
struct Zeros {
    unsigned char c;
    unsigned char c_after;
    int i;
    unsigned char i_after;
    wide l;
    unsigned char l_after;
};
struct Zeros z = {0, 0x55, 0, 0x55, 0, 0x55};
struct Zeros n = {3, 0, 0x100, 0, 0x1000000, 0};
unsigned char *pc;
int *pi;
wide *pl;
unsigned char k;

void main(void)
{
    pc = &z.c;
    pi = &z.i;
    pl = &z.l;
    if (*pc) res[0] = 1;
    if (*pi) res[1] = 1;
    if (*pl) res[2] = 1;
    res[3] = *pi ? 1 : 2;
    res[4] = *pl ? 1 : 2;
    k = 0;
    while (*pi && k < 5) k++;
    res[5] = k;
    if (!*pi) res[6] = 1;
    pc = &n.c;
    pi = &n.i;
    pl = &n.l;
    if (*pc) res[8] = 1;
    if (*pi) res[9] = 1;
    if (*pl) res[10] = 1;
    res[11] = *pi ? 1 : 2;
    res[12] = *pl ? 1 : 2;
    k = 0;
    while (*pl && k < 5) k++;
    res[13] = k;
    if (*pi && *pl) res[14] = 1;
    if (*pi || *pc) res[15] = 1;
    while (1) {
        asm clrwdt
    }
}
