#pragma config WDTE = OFF
#include <system.h>
unsigned char res[16] @ 0x120;
unsigned char done @ 0x130;
unsigned char g0 = 0x2u;
int g1 = 012l;
unsigned char g2;
unsigned int g3 = 40244U;
signed char ga0[8] = {037, -10, -41, -110, 0x1, -82, 12, -66};
signed char ga1[4] = {-128, 0x1l};
struct S { unsigned int v[4]; unsigned int m0; unsigned char m1; long m2; };
struct S gs;
unsigned char *gp0;
signed char *an0;
signed char *an1;
/* Returns -25 on both paths. f3 calls it right after f2 has set gs.m2 to 1, so there neither g2
   nor g1 changes. */
signed char f1(void)
{
    signed char f1l0 = 0b0;
    if ((int)(gs.m2)) {
        --f1l0;
    } else {
        *gp0 = (unsigned char)-((unsigned char)(gs.m0));
        ++g1;
    }
    return -25;
}
unsigned char f2(signed char *p0)
{
    int f2l0 = -32768l;
    if (((signed char)~(ga1[1])) <= (1101011b)) {
        /* With gs.m1 at 0 the shift is chosen: 40244 & 7 is 4, and -87 >> 4 gives -6 if the shift
           keeps the sign. */
        ga0[3] = (signed char)((!((long)(gs.m1))) ? ((signed char)(((signed char)(-87L)) >> ((unsigned int)((g3) & ('\a'))))) : ((signed char)(0x3219abbd)));
    } else {
        g0 = (long)(((long)((gs.m2) % ((long)(((long)((-2147483647l) & (-2L))) | (0x2))))) / ((long)(((long)((0x9L) & (-2L))) | (2))));
        *p0 = ((unsigned long)((017) ? ((unsigned long)(g2)) : (0x4131374UL))) < ((unsigned long)~(020734436235));
    }
    gs.m2 = ((unsigned int)(5)) < ((int)(21614));
    return (unsigned char)(((unsigned char)((*gp0) | (0360))) / (206uL));
}
unsigned int f3(long p0)
{
    unsigned char f3l0 = 0x0L;
    unsigned int f3l1 = 17684;
    f3l0 = f2(&ga0[1]);
    f3l0 = f1();
    p0 = (long)(gs.m0);
    return gs.v[f3l1 & 3];
}
signed char f4(int p0)
{
    long f4l0 = 1579908508L;
    unsigned int f4l1 = 0x0L;
    p0 = (~((unsigned char)((int)((gs.v[0]) >= (f4l1)))));
    /* Depends on gs.m2 alone: the constant's low byte is 0xB0, so 0 gives -80, 1 gives -81 and 76
       gives 100. */
    return (signed char)((unsigned long)((034615670260) - ((unsigned long)(gs.m2))));
}
void main(void)
{
    unsigned long h;
    unsigned int l0 = 0x0;
    long l1 = '\0';
    unsigned char c1 = 0;
    gp0 = &g2;
    an0 = &ga0[6];
    an1 = &ga0[3];
    l1 &= -1275556095;
    l1 = (long)((unsigned long)((long)(f4(g1))) + (unsigned long)((long)(f4(*gp0))));
    an0[-2] = 1;
    an0[-1] = 1;
    l0 = f3((long)((015550164734) ^ (l1)));
    c1 = 0;
    while (c1 < 3) {
        c1++;
        *gp0 = (unsigned char)(((unsigned char)((10) ^ (0164L))) - ((unsigned char)(f4(g1))));
        gs.m2 = (signed char)-((signed char)((unsigned char)(ga1[0]) + (unsigned char)((signed char)(g3))));
    }
    an0[-3] = 1;
    h = 5381;
    /* Each step is h * 33 + value modulo 2^32, with signed values sign-extended, so the order of
       the values matters. */
    h = (h << 5) + h + (unsigned long)g0; h = (h << 5) + h + (unsigned long)g1; h = (h << 5) + h + (unsigned long)g2;
    h = (h << 5) + h + (unsigned long)g3; h = (h << 5) + h + (unsigned long)ga0[0]; h = (h << 5) + h + (unsigned long)ga0[1];
    h = (h << 5) + h + (unsigned long)ga0[2]; h = (h << 5) + h + (unsigned long)ga0[3]; h = (h << 5) + h + (unsigned long)ga0[4];
    h = (h << 5) + h + (unsigned long)ga0[5]; h = (h << 5) + h + (unsigned long)ga0[6]; h = (h << 5) + h + (unsigned long)ga0[7];
    h = (h << 5) + h + (unsigned long)ga1[0];
    res[0] = (unsigned char)(h >> 0); res[1] = (unsigned char)(h >> 8); res[2] = (unsigned char)(h >> 16); res[3] = (unsigned char)(h >> 24);
    h = 5381;
    h = (h << 5) + h + (unsigned long)ga1[1]; h = (h << 5) + h + (unsigned long)ga1[2]; h = (h << 5) + h + (unsigned long)ga1[3];
    h = (h << 5) + h + (unsigned long)gs.v[0]; h = (h << 5) + h + (unsigned long)gs.v[1]; h = (h << 5) + h + (unsigned long)gs.v[2];
    h = (h << 5) + h + (unsigned long)gs.v[3]; h = (h << 5) + h + (unsigned long)gs.m0; h = (h << 5) + h + (unsigned long)gs.m1;
    h = (h << 5) + h + (unsigned long)gs.m2; h = (h << 5) + h + (unsigned long)l0; h = (h << 5) + h + (unsigned long)l1;
    res[4] = (unsigned char)(h >> 0); res[5] = (unsigned char)(h >> 8); res[6] = (unsigned char)(h >> 16); res[7] = (unsigned char)(h >> 24);
    res[8] = (unsigned char)gs.v[1]; res[9] = (unsigned char)gs.v[2]; res[10] = (unsigned char)gs.v[3]; res[11] = (unsigned char)gs.m0;
    res[12] = (unsigned char)gs.m1; res[13] = (unsigned char)gs.m2; res[14] = (unsigned char)l0; res[15] = (unsigned char)l1;
    done = 0xA5;
    while (1)
        ;
}
