/* A call inside the right operand of || or &&, in a function called while
   another bank is selected: the path on which the left operand decides
   skips the call and the bank selection after it, and meets the path
   through the call before the function's result is stored. That store still
   selects its bank (it was made in the caller's bank, where the result was
   not read from). The array puts the result outside the access bank on
   PIC18F452. */
#include <system.h>

unsigned char res[64] @ 0x100;

typedef unsigned char U8;

#ifdef _PIC18
U8 pad[121];
#else
U8 pad[40];
#endif
U8 a, b = 1, g3 = 5;

U8 either(void)
{
    if (a != b || pad[g3 % 3]) {}
    return 0xEA;
}

U8 both(void)
{
    if (a == b && pad[g3 % 3]) {}
    return 0x5C;
}

void main(void)
{
    U8 x;
    res[0] = 1;
    x = either();
    res[1] = x;
    x = both();
    res[2] = x;
    a = 1;
    x = either();
    res[3] = x;
    x = both();
    res[4] = x;
    while (1) {
        asm clrwdt
    }
}
