/* Locals that hold constants: arithmetic on them, long arithmetic, a
   structure reached through a pointer and a switch over values the
   function computes itself. The results land in res.
   expect res: 231 147 4 25 117 56 176 46 228 1 112 12 */
#if !defined(SDCC) && !defined(__SDCC)
#include <system.h>
#endif
struct box {
    unsigned char w;
    int h;
    long area;
};

struct box bx;
unsigned char res[12];
unsigned char pick;

void inputs(void)
{
    pick = 2;
}

unsigned char scaled(unsigned char k)
{
    unsigned char a = 12;
    unsigned char b = 5;
    int m = 300;
    unsigned char c;
    c = a * b + k;
    m = m / b - a;
    return c + (unsigned char)m;
}

void main(void)
{
    long x = 100000;
    long y = 3;
    unsigned long u = 4000000000;
    struct box *p = &bx;
    unsigned char n = 4;
    unsigned char k;
    inputs();
    x = x * y + 7;
    u = u / 1000 - (unsigned long)x;
    p->w = n * 3;
    p->h = 1000 - n;
    p->area = (long)p->w * p->h;
    switch (n + pick) {
    case 6:
        k = 1;
        break;
    case 7:
        k = 2;
        break;
    default:
        k = 3;
        break;
    }
    res[0] = (unsigned char)x;
    res[1] = (unsigned char)(x >> 8);
    res[2] = (unsigned char)(x >> 16);
    res[3] = (unsigned char)u;
    res[4] = (unsigned char)(u >> 8);
    res[5] = (unsigned char)(u >> 16);
    res[6] = (unsigned char)bx.area;
    res[7] = (unsigned char)(bx.area >> 8);
    res[8] = (unsigned char)bx.h;
    res[9] = k;
    res[10] = scaled(n);
    res[11] = bx.w;
}
