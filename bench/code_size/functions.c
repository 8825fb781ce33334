/* Functions: parameters, return values, calls inside expressions. */
#if !defined(SDCC) && !defined(__SDCC)
#include <system.h>
#endif
/* Feeds call results into further calls: r2 passes through scale() again before clamp(), and r1
   goes back into max8(). */
unsigned char r1;
int r2, r3;
unsigned int r4;

unsigned char max8(unsigned char a, unsigned char b)
{
    if (a > b)
        return a;
    return b;
}

int scale(int v, unsigned char k)
{
    return v * k + 3;
}

unsigned int gcd(unsigned int a, unsigned int b)
{
    unsigned int t;
    while (b != 0) {
        t = a % b;
        a = b;
        b = t;
    }
    return a;
}

int clamp(int v, int lo, int hi)
{
    if (v < lo)
        return lo;
    if (v > hi)
        return hi;
    return v;
}

void main(void)
{
    r1 = max8(17, 42);
    r2 = scale(-12, 5);
    /* scale(-57, 9) gives -510, which clamp() raises to -100. */
    r3 = clamp(scale(r2, 9), -100, 100);
    r4 = gcd(1071, 462) + max8(r1, 3);
}
