/* Local arrays filled from constants: the stores of one value are grouped
   behind one load of it, and a group already in that form (runs of one
   value, a value in two runs) stays as it is at each of its later runs. */
#include <system.h>

unsigned char res[64] @ 0x100;

unsigned char pick = 3;

void main(void)
{
    char s[] = "abcabcabcabcabcaaaabbbbccccabc";
    unsigned char t[12] = {5, 5, 5, 7, 7, 7, 5, 5, 9, 9, 7, 7};
    unsigned char u[6] = {1, 2, 1, 2, 1, 2};
    unsigned char k;
    for (k = 0; k < sizeof(s); k++)
        res[k] = s[k];
    for (k = 0; k < 12; k++)
        res[32 + k] = t[k];
    for (k = 0; k < 6; k++)
        res[44 + k] = u[k];
    res[50] = s[pick] + t[pick] + u[pick];
    while (1) {
        asm clrwdt
    }
}
