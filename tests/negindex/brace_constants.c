/* Character constants '{', '}' and ',' as initial values: of a scalar, of
   list elements (a '}' does not end the list), in RAM and rom, global and
   local. */
#include <system.h>
unsigned char res[16] @ 0x100;

unsigned char a[3] = {'}', ',', '{'};
signed char g = '{';
rom unsigned char ra[2] = {'}', 7};

void main(void)
{
    signed char l2 = '{';
    unsigned char l3 = '}';
    unsigned char la[2] = {'}', '{'};
    res[0] = (unsigned char)l2;
    res[1] = l3;
    res[2] = a[0];
    res[3] = a[1];
    res[4] = a[2];
    res[5] = (unsigned char)g;
    res[6] = la[0];
    res[7] = la[1];
    res[8] = ra[0];
    res[9] = ra[1];
    while (1) {
        asm clrwdt
    }
}
