/* Two parenthesised operands of one operator, each held in a temporary:
   the first keeps its value while the second is worked out. Conditional
   values, differences and products of elements at variable indexes,
   casts of both. */
#include <system.h>

unsigned char res[64] @ 0x100;

struct S { int m0; long v0; };
struct S gs;
int g0 = -32768;
unsigned int g1 = 4;
unsigned int w[4];
int v[4];
unsigned char b[4];
unsigned char i, j, k;
int r;
unsigned int u;
long q;

void main(void)
{
    res[0] = (unsigned char)((gs.m0) ? (0x71) : (0xFB)) &
             (unsigned char)(((int)(gs.v0)) ? ((unsigned char)(g0)) : (g1));
    k = 1;
    res[1] = (unsigned char)((k) ? (0x3C) : (0x01)) | (unsigned char)((k - 1) ? (0x80) : (0x02));
    w[0] = 0x1234; w[1] = 0x0102; w[2] = 0x0F0F; w[3] = 0x8001;
    v[0] = -5; v[1] = 300; v[2] = -1000; v[3] = 7;
    b[0] = 200; b[1] = 7; b[2] = 90; b[3] = 255;
    i = 1;
    j = 2;
    r = (int)((unsigned int)(w[i & 3]) - (unsigned int)(w[j & 3]));
    res[2] = r;
    res[3] = r >> 8;
    r = (int)(v[i & 3]) - (int)(v[j & 3]);
    res[4] = r;
    res[5] = r >> 8;
    r = (int)((w[i] - w[j]) - (w[j] - w[i]));
    res[6] = r;
    res[7] = r >> 8;
    u = (unsigned int)(w[i] * w[j]) + (unsigned int)(w[3] * w[i]);
    res[8] = u;
    res[9] = u >> 8;
    q = (long)(v[i] - v[j]) * (long)(v[3] - v[0]);
    res[10] = q;
    res[11] = q >> 8;
    res[12] = q >> 16;
    res[13] = q >> 24;
    res[14] = (unsigned char)(b[i] - b[j]) + (unsigned char)(b[j] - b[3]);
    r = (int)((v[i] > v[j]) ? (v[i]) : (v[j])) - (int)((v[0] < v[3]) ? (v[0]) : (v[3]));
    res[15] = r;
    res[16] = r >> 8;
    k = 3;
    r = (int)((unsigned char)(k) ? (w[k]) : (w[0])) + (int)((unsigned char)(k - 3) ? (w[1]) : (w[2]));
    res[17] = r;
    res[18] = r >> 8;
    while (1) {
        asm clrwdt
    }
}
