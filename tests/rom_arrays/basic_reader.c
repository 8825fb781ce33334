/* Reads the rom tables of basic_tables.bas at computed indexes; "byte" is
   the type name the BASIC unit's tables have, which the link matches. */
#include <system.h>
typedef unsigned char byte;
unsigned char res[16] @ 0x100;
extern rom byte tb[3];
extern rom byte tz[4];
extern rom byte tv[2];

void main(void)
{
    unsigned char i;
    for (i = 0; i < 3; i++)
        res[i] = tb[i];
    for (i = 0; i < 4; i++)
        res[3 + i] = tz[i];
    i = 0;
    res[7] = tv[i];
    while (1) {
        asm clrwdt
    }
}
