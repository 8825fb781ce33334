/* The random tester's seed 10191, reduced: a cast of a value another cast
   computed wider, (unsigned char)((unsigned long)(x * y)), read the low byte
   of a temporary the product's four bytes were written into, of the narrow
   type: the bytes ran past it (on the PIC16F877A into the next bank's
   registers, PCL among them). */
#include <system.h>

typedef unsigned long u32;
typedef long s32;

unsigned char res[64] @ 0x100;
u32 g0;
s32 g1 = -2097697995L;
s32 g2;
unsigned int g3 = 29054;
unsigned char ga0[4] = {0, 7L, 0xE6, 1};
u32 ga1[4] = {3811401477u, 4, 2515868553u, 4294967294ul};
rom unsigned char rt0[] = {147, 31, 133, 128};
rom unsigned char rt1[] = {200, 127, 232, 226};
rom unsigned char str0[] = "tris";
struct S { signed char v[4]; signed char m0; unsigned int m1; };
struct S gs;
u32 *gp0;
signed char f1(unsigned int p0, int p1, u32 *p2)
{
    int f1l0 = -8372;
    g0 = (unsigned char)((u32)((*gp0) * (*gp0)));
    g0 *= (unsigned int)((0x58C3) ? ((unsigned int)(g2)) : (*p2));
    return (signed char)((unsigned char)((signed char)((gs.m0) / (-128L))) - (unsigned char)(0x3E));
}
void main(void)
{
    u32 h;
    int l0 = -21548;
    signed char l1 = -128;
    s32 l2 = 0x20E35F29;
    unsigned char c2 = 0;
    gp0 = &g0;
    c2 = 0;
    l1 = f1(0x7B7C, (int)((l0) / ((int)(((int)((l0) & (-2))) | (02)))), &g0);
    h = 5381;
    h = (h << 5) + h + (u32)l0; h = (h << 5) + h + (u32)l1;
    res[0] = (unsigned char)(h >> 0); res[1] = (unsigned char)(h >> 8); res[2] = (unsigned char)(h >> 16); res[3] = (unsigned char)(h >> 24);
    h = 5381;
    h = (h << 5) + h + (u32)l2;
    res[4] = (unsigned char)(h >> 0); res[5] = (unsigned char)(h >> 8); res[6] = (unsigned char)(h >> 16); res[7] = (unsigned char)(h >> 24);
    res[8] = (unsigned char)l0; res[9] = (unsigned char)l1; res[10] = (unsigned char)l2; res[11] = (unsigned char)0;
    res[12] = (unsigned char)0; res[13] = (unsigned char)0; res[14] = (unsigned char)0; res[15] = (unsigned char)0;
    while (1) {
        asm clrwdt
    }
}
