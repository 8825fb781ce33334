/* A postfix step inside parentheses, read through a cast, an operator or
   a comma: the value read is the one before the step, and the step lands
   once. */
#include <system.h>

/* Applies postfix steps to variables, array elements and a pointer, then stores both the value
   read and the stepped object in res. Most cases set their own operands first, so they can be read
   one by one. */
unsigned char res[64] @ 0x100;

unsigned int a, l0;
signed int sa;
long g;
unsigned long m;
unsigned char c, d, k, n, t;
signed char sc;
unsigned char arr[4];
unsigned int warr[4];
unsigned char *p;
unsigned char i;

void main(void)
{
    l0 = 0;
    g = (long)(l0++);
    res[0] = g;
    res[1] = g >> 16;
    res[2] = l0;
    l0 = 7;
    g = (long)(l0--);
    res[3] = g;
    res[4] = l0;
    c = 5;
    d = (unsigned char)(c++);
    res[5] = d;
    res[6] = c;
    sa = 0;
    m = (unsigned long)(sa--);
    res[7] = m;
    res[8] = m >> 24;
    res[9] = sa;
    sc = -128;
    /* sc is read as -128, so g is -127 (bytes 0x81, 0xFF) and sc becomes -127. */
    g = (long)(sc++) + 1;
    res[10] = g;
    res[11] = g >> 8;
    res[12] = sc;
    a = 5;
    l0 = 7;
    a = a + (l0++);
    res[13] = a;
    res[14] = l0;
    c = 3;
    d = (c++) * 2;
    res[15] = d;
    res[16] = c;
    c = 5;
    d = -(c--);
    res[17] = d;
    res[18] = c;
    a = 9;
    /* The comma completes the first step before the second reads a: l0 gets 10 and a ends at 11. */
    l0 = (a++, a++);
    res[19] = l0;
    res[20] = a;
    arr[0] = 10; arr[1] = 20; arr[2] = 30; arr[3] = 40;
    i = 2;
    d = (arr[i]++) + (arr[1]--);
    res[21] = d;
    res[22] = arr[2];
    res[23] = arr[1];
    p = arr;
    d = (*p++);
    res[24] = d;
    res[25] = p - arr;
    warr[1] = 0x00FF;
    i = 1;
    /* a keeps 0x00FF while the element becomes 0x0100, so the carry must reach the high byte. */
    a = (unsigned int)(warr[i]++);
    res[26] = a;
    res[27] = a >> 8;
    res[28] = warr[1];
    res[29] = warr[1] >> 8;
    n = 0;
    t = 0;
    if ((n++))
        t = 1;
    res[30] = t;
    res[31] = n;
    n = 3;
    t = 0;
    /* The failing test also steps: t ends at 3 and n wraps from 0 to 255. */
    while ((n--))
        t++;
    res[32] = t;
    res[33] = n;
    k = 1;
    d = (k++) ? 7 : 9;
    res[34] = d;
    res[35] = k;
    k = 200;
    a = (unsigned int)(k++) + (unsigned int)(k++);
    res[36] = a;
    res[37] = a >> 8;
    res[38] = k;
    while (1) {
        asm clrwdt
    }
}
