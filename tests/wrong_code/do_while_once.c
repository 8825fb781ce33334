/* A do-while body runs once before its condition is first tested, also
   when the condition is the constant 0 (the usual wrapper of statement
   macros), with a continue that goes to that test, with a break, and
   nested in another; while, for and if with constant conditions still
   leave out or keep their bodies as before. */
#include <system.h>

unsigned char res[64] @ 0x100;

unsigned char g = 0xFD, n, m;

#define SET(x, v) do { x = v; } while (0)

void main(void)
{
    do { g = 2; } while (0);
    res[0] = g;
    SET(res[1], 7);
    n = 0;
    do { n++; if (n == 1) continue; n += 10; } while (0);
    res[2] = n;
    n = 0;
    do { n++; } while (n < 3);
    res[3] = n;
    n = 0;
    do { n++; if (n == 5) break; } while (1);
    res[4] = n;
    n = 0; m = 0;
    do { do { n++; } while (0); m++; } while (0);
    res[5] = n;
    res[6] = m;
    res[7] = 1;
    while (0) { res[7] = 9; }
    res[8] = 1;
    for (; 0;) { res[8] = 9; }
    if (0) res[9] = 9; else res[9] = 4;
    if (1) res[10] = 5; else res[10] = 9;
    n = 0;
    while (1) { if (++n == 4) break; }
    res[11] = n;
    n = 0;
    do { if (m) break; n = 1; } while (0);
    res[12] = n;
    do { if (!m) break; n = 2; } while (0);
    res[13] = n;
    while (1) {
        asm clrwdt
    }
}
