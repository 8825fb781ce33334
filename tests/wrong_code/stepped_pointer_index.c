/* A parenthesised value with code of its own, indexed: (q++)[1] reads the
   element after the old q and steps q once, (r += 2)[i] indexes the new r. */
#include <system.h>
unsigned char res[64] @ 0x100;
unsigned char c[6] = {1, 2, 3, 4, 5, 6};
unsigned char *q;
void main(void)
{
    unsigned char *r = c;
    unsigned char i = 1;
    q = c;
    res[0] = (q++)[1];
    res[1] = q - c;
    res[2] = (++q)[1];
    res[3] = (r += 2)[i];
    res[4] = r - c;
    (q++)[2] = 40;
    res[5] = c[4];
    res[6] = q - c;
    res[7] = (c)[i];
    res[8] = (r)[1];
    while (1) {
        asm clrwdt
    }
}
