/* C takes an integer constant's suffix letters u and l in either order and
   in either case: 5LU, 5lu and 0x10Lu are of the type 5UL is, and -5LU
   negates the unsigned long, as -5UL does. */
#include <system.h>

unsigned char res[64] @ 0x100;

unsigned long a = 5LU;
unsigned long b = -5lu;
long n = -1;
unsigned long q;

void main(void)
{
    q = -5LU;
    res[0] = a;
    res[1] = b;
    res[2] = b >> 24;
    res[3] = q;
    res[4] = q >> 8;
    res[5] = q >> 16;
    res[6] = q >> 24;
    res[7] = (n < 5lu);
    res[8] = (-5LU > 0x7FFFFFFFul);
    res[9] = 0x10Lu / 3;
    res[10] = 07lU + 1;
    res[11] = (-1 < 0lu);
    res[12] = (q == 0xFFFFFFFBul);
    while (1) {
        asm clrwdt
    }
}
