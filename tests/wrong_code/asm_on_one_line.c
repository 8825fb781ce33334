/* An asm statement on one line with the braces around it: its text ran to
   the line's end and took the "}" that closes the loop, and the unit was
   refused with "missing right paren" at the function's head. */
#include <system.h>

unsigned char res[64] @ 0x100;

unsigned char i;

void main(void)
{
    for (i = 0; i < 4; i++) { res[i] = i + 3; }
    res[4] = i;
    while (1) { asm clrwdt }
}
