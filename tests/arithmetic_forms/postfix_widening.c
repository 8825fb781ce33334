/* x = y++ and x = y-- with x wider than y: x takes y's old value and y
   steps after it, for 8- and 16-bit y, signed and unsigned, alone or
   inside a sum. */
#include <system.h>

unsigned char res[64] @ 0x100;

unsigned char k;
signed char c;
unsigned int w, m16;
signed int sw;
unsigned long m, l;
signed long s;

void main(void)
{
    k = 5;
    m = k++;
    res[0] = m;
    res[1] = m >> 24;
    res[2] = k;
    c = 0;
    s = c--;
    res[3] = s;
    res[4] = s >> 24;
    res[5] = c;
    k = 255;
    m = k++;
    res[6] = m;
    res[7] = m >> 8;
    res[8] = k;
    c = -128;
    s = c++;
    res[9] = s;
    res[10] = s >> 24;
    res[11] = c;
    w = 0xFFFF;
    m = w++;
    res[12] = m;
    res[13] = m >> 8;
    res[14] = m >> 16;
    res[15] = w;
    sw = 0;
    s = sw--;
    res[16] = s;
    res[17] = s >> 24;
    res[18] = sw;
    res[19] = sw >> 8;
    k = 5;
    m16 = k++;
    res[20] = m16;
    res[21] = k;
    k = 5;
    m = ++k;
    res[22] = m;
    res[23] = k;
    c = 0;
    s = --c;
    res[24] = s;
    res[25] = s >> 24;
    k = 5;
    l = 1000;
    m = k++ + l;
    res[26] = m;
    res[27] = m >> 8;
    res[28] = k;
    k = 9;
    m = k--;
    res[29] = m;
    res[30] = k;
    while (1) {
        asm clrwdt
    }
}
