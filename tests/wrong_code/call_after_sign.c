/* A signed long division called from main right after the divisor's sign
   is noted in a bank-0 temporary, while the division routine's divisor lies
   in bank 1 (the globals and main's locals fill bank 0): the call selects
   the bank the routine takes for given on entry. Main is finished before
   the routines it calls. */
#include <system.h>
unsigned char res[64] @ 0x100;

/* The host's long is a mode attribute, which a function's declarator does
   not take. */
typedef long s32;
typedef unsigned long u32;

signed char g0;
int g1;
unsigned long g2;
int ga0[8];
rom unsigned char rt0[] = {102, 72, 244, 122};
rom unsigned char str0[] = "ardix";
struct S { unsigned int m0; signed char v[4]; int m1; };
struct S gs;
signed char *gp0;
int *gp1;
int f1(void)
{
    return (int)(((int)((g2) ? (gs.m1) : ((int)((unsigned long)(*gp1))))) % ((int)(((int)((g1) & (32767))) | (0x1))));
}
u32 f2(s32 p2)
{
    unsigned long f2l0 = 5;
    long f2l1 = 7;
    if ((signed char)(f1())) {
        f2l0 = (unsigned long)(((unsigned long)(((unsigned long)(2422023666u)) + (3845267637u))) / ((unsigned long)((g2) | (0x1))));
    }
    return (unsigned long)(((-105L) >= (32)) ? ((unsigned long)((-6l) ? (g2) : ((unsigned long)(f2l1)))) : (f2l0));
}
int f3(void)
{
    unsigned char c1 = 0;
    c1 = 0;
    return (int)(((int)-(*gp1)) ^ (-17172));
}
u32 f4(s32 p1)
{
    long f4l0 = 358629931L;
    unsigned long f4l1 = '\x01';
    *gp1 = (int)(f2(0x5D403756));
    return (unsigned long)((265704575U) & ((unsigned long)(((unsigned long)(3213548558u)) | (0xf8ee7401))));
}
void main(void)
{
    unsigned long h;
    long l0 = -5l;
    unsigned long l1 = 1572123012;
    unsigned long l2 = 0xFB6D550Ful;
    gp0 = &g0;
    gp1 = &ga0[5];
    l0 /= (long)(((long)((*gp0) & (-2))) | (2L));
    l2 = f4((long)(*gp0));
    h = 5381;
    h = (h << 5) + h + (unsigned long)l0; h = (h << 5) + h + (unsigned long)l1;
    res[0] = (unsigned char)(h >> 0); res[1] = (unsigned char)(h >> 8); res[2] = (unsigned char)(h >> 16); res[3] = (unsigned char)(h >> 24);
    h = 5381;
    h = (h << 5) + h + (unsigned long)l2;
    res[4] = (unsigned char)(h >> 0); res[5] = (unsigned char)(h >> 8); res[6] = (unsigned char)(h >> 16); res[7] = (unsigned char)(h >> 24);
    res[8] = (unsigned char)l0; res[9] = (unsigned char)l1; res[10] = (unsigned char)l2; res[11] = (unsigned char)0;
    res[12] = (unsigned char)0; res[13] = (unsigned char)0; res[14] = (unsigned char)0; res[15] = (unsigned char)0;
    while (1) {
        asm clrwdt
    }
}
