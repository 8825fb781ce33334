/* A ?: asked for the type of its operands (under a cast) takes the type C
   gives its two arms together, also when one arm is a shift or a bitwise
   operation, which types by its own operands the value it is asked for:
   (long)(c ? i >> n : ul) is the unsigned long's value when c is false,
   not its low 16 bits sign-extended, and the int arm's value when c is
   true, converted to the unsigned long. Decided conditions too, whose kept
   arm (a step, a narrower object) is converted to the type asked, not read
   at that width from its own place. */
#include <system.h>

unsigned char res[64] @ 0x100;

int i = -32768;
unsigned int n = 11, m = 0x0F0F;
unsigned char uc = 0x91;
unsigned long ul = 0xCC9A6766;
long yes = 1, no = 0;
signed char sc = -7;
unsigned char uk = 0xE5;

void put(unsigned char k, long v)
{
    res[4 * k] = v;
    res[4 * k + 1] = v >> 8;
    res[4 * k + 2] = v >> 16;
    res[4 * k + 3] = v >> 24;
}

void main(void)
{
    put(0, (long)(no ? i >> n : ul));
    put(1, (long)(yes ? i >> n : ul));
    put(2, (unsigned long)(no ? (i & m) : ul));
    put(3, (long)(no ? ul : (uc << 3)));
    put(4, (long)(yes ? (uc ^ 0x7F) : ul));
    put(5, (long)(no ? (i | m) : ul) >> 4);
    put(6, (long)(0 ? i >> n : ul));
    put(7, (long)(1 ? i >> n : ul));
    put(8, (long)(1 ? sc++ : ul << 14));
    put(9, sc);
    put(10, (long)(0 ? ul << 14 : sc));
    put(11, (unsigned int)(1 ? sc++ : ul));
    put(12, (long)(1 ? uk++ : ul << 2));
    put(13, (long)(0 ? ul | 1 : sc--));
    put(14, sc);
    put(15, uk);
    while (1) {
        asm clrwdt
    }
}
