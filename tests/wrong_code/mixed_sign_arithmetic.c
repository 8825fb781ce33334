/* '+', '-' and '*' of an unsigned and a signed operand that no assignment
   types: C's common type decides, so of one width, or with the unsigned
   operand the wider, the value is unsigned (unsigned long + int and
   unsigned int + signed char stay above the signed range, not below 0), while a
   signed operand wider than the unsigned one keeps it signed (unsigned
   char + int is an int). The value is then shifted, compared or divided.
   (Only forms whose value a host with a 32-bit int computes alike.) */
#include <system.h>

unsigned char res[64] @ 0x100;

unsigned long ul = 0xFFFFFFF0UL;
unsigned int ui = 0xFFF0;
unsigned char uc = 0xF0;
long sl = 1, sk = -0x20;
int si = 1, sn = -0x20;
signed char sc = 1, sm = -0x20;

void main(void)
{
    res[0] = (ul + si) >> 31;
    res[1] = (si + ul) >> 31;
    res[2] = (ul + sc) >> 31;
    res[3] = (ul + sl) >> 31;
    res[4] = (sl + ul) >> 31;
    res[5] = (ul - si) >> 31;
    res[6] = (sl - ul) >> 31;
    res[7] = (ul * si) >> 31;
    res[8] = (sl * ul) >> 31;
    res[9] = ((ul + si) < 5) ? 1 : 2;
    res[10] = (ul + sn) > 0xFFFFFF00UL;
    res[11] = (ul + si) / 0x10000000UL;
    res[12] = (ui + sc) >> 15;
    res[13] = (sc + ui) >> 15;
    res[14] = (ui + si) >> 15;
    res[15] = (ui - si) >> 15;
    res[16] = (ui * sc) >> 15;
    res[17] = (si * ui) >> 15;
    res[18] = ((ui + sc) < 5) ? 1 : 2;
    res[19] = (ui + sm) > 0xFF00;
    res[20] = (ui + si) / 0x1000;
    res[21] = (uc + si) >> 15;
    res[22] = (uc - 0xF2 + sc) < 0;
    res[23] = ((uc * sn) >> 15) & 1;
    res[24] = (ui + sl) >> 31;
    res[25] = (ui - sl - 0xFFF1) >> 31;
    res[26] = (sm - uc) >> 15;
    res[27] = (ul + 5) >> 31;
    res[28] = (ui + 5) >> 15;
    res[29] = (ui - 1) >> 15;
    res[30] = (sk - ul) >> 31;
    res[31] = ((sk - ul) < 5) ? 1 : 2;
    while (1) {
        asm clrwdt
    }
}
