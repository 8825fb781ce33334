/* An && or || whose one operand is itself decided at translation ((m || 7)
   is true whatever m holds, (m && 0) false) while the other is a variable:
   the whole stays open, so if/else, loops and ?: still test the variable. */
#include <system.h>

unsigned char res[64] @ 0x100;

unsigned int g0;
unsigned char one = 1;
unsigned char m;
int n;

void main(void)
{
    unsigned char k;
    res[0] = 1;
    if (g0 && (m || 7)) res[0] = 2; else res[0] = 3;
    if (one && (n || 7)) res[1] = 2; else res[1] = 3;
    if (one || (m && 0)) res[2] = 2; else res[2] = 3;
    if (g0 || (n && 0)) res[3] = 2; else res[3] = 3;
    if ((m || 7) && g0) res[4] = 2; else res[4] = 3;
    if ((m && 0) || one) res[5] = 2; else res[5] = 3;
    if ((g0 && (m || 7)) && one) res[6] = 2; else res[6] = 3;
    res[7] = (g0 && (m || 7)) ? 4 : 5;
    res[8] = (one || (m && 0)) ? 4 : 5;
    k = 0;
    while (g0 && (m || 7)) {
        if (++k == 9) break;
    }
    res[9] = k;
    k = 0;
    while ((k < 3) || (m && 0)) k++;
    res[10] = k;
    for (k = 0; (k != 4) && (n || 1); k++) {
    }
    res[11] = k;
    res[12] = (unsigned char)(g0 && (m || 7));
    res[13] = (unsigned char)(one || (m && 0));
    while (1) {
        asm clrwdt
    }
}
