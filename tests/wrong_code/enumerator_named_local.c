/* A local variable or a parameter named as an enumerator of the file hides
   it in its block and in the function; outside them the enumerator is seen
   again: a local of each width, one in an inner block, a loop's variable and
   a parameter. */
#include <system.h>

unsigned char res[64] @ 0x100;

typedef unsigned char u8;

enum E { A = 5, B = 6, C = 7 };

u8 param(u8 A) { return A + 1; }
unsigned int wide(unsigned int B, u8 k) { return B + k + C; }

void main(void)
{
    u8 A;
    A = 1;
    res[0] = A;
    res[1] = B;
    {
        unsigned int B = 0x1234;
        res[2] = (u8)B;
        res[3] = (u8)(B >> 8) + A;
    }
    res[4] = B;
    res[5] = param(9);
    res[6] = param(A);
    res[7] = (u8)wide(0x100, 2);
    for (u8 C = 0; C < 3; C++) res[8 + C] = C + A;
    res[11] = C;
    A = A + B;
    res[12] = A;
    while (1) {
        asm clrwdt
    }
}
