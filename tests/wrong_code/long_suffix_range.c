/* An L-suffixed literal beyond a long's range is an unsigned long, as
   it is without the suffix: compared with constants and variables of
   every width, and in a division. (Only forms whose value a host with a
   64-bit long computes alike.) */
#include <system.h>

unsigned char res[64] @ 0x100;

unsigned int g1;
unsigned long l, q;

void main(void)
{
    res[0] = (1 <= 0x99F616C4L);
    res[1] = (1 <= 0x99F616C4);
    res[2] = (g1 < 0x80000000L);
    res[3] = (l < 0x80000000L);
    res[4] = (0x80000000L > 5);
    l = 5;
    res[5] = (l < 0x80000000L);
    res[6] = (g1 + 1 <= 3000000000L);
    res[7] = (0xFFFFFFFFul > 0x7FFFFFFFL);
    q = 0xF0000000L / 3;
    res[8] = q;
    res[9] = q >> 8;
    res[10] = q >> 16;
    res[11] = q >> 24;
    l = 0x80000001L;
    res[12] = (l > 0x80000000L);
    while (1) {
        asm clrwdt
    }
}
