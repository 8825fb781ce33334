/* Calls across the 2K-word program pages of the 14-bit cores: f2 and
   f3 call the run-time library's 32-bit multiplication, whose unsigned
   routine lies in the next page, so the signed one returns with that page
   in PCLATH. Its callers' page selections must be worked out from that
   exit page, else their next jump lands in the wrong page and the program
   never ends (a program of the random tester). */
#include <system.h>
unsigned char res[64] @ 0x100;
signed char g0;
long g1 = 0x49633fc5l;
long g2 = 1684122484;
/* The host's 32-bit long is a type attribute, which array declarators
   and casts do not take: they name it through typedefs. */
typedef long wide;
typedef unsigned long uwide;
wide ga0[8];
rom unsigned char rt0[] = {16, 12, 9, 137};
rom unsigned char str0[] = "pic";
struct S { signed char m0; unsigned char v[4]; long m1; };
struct S gs;
unsigned char *gp0;
signed char f1(int p0, unsigned long p1, long p2)
{
    unsigned int f1l0 = 9;
    if ((f1l0) != ((unsigned int)(gs.m0))) {
        return (signed char)((uwide)(g2));
    }
    if (ga0[p1 & 7]) {
        gs.m0 = (signed char)((unsigned char)(-29l) * (unsigned char)((signed char)((g0) & (055))));
    }
    --g2;
    return (signed char)(f1l0++);
}
uwide f2(signed char p0)
{
    unsigned char f2l0 = 0;
    if (((str0[f2l0 & 3]) || ((unsigned char)(ga0[0]))) || (!((unsigned int)(ga0[0])))) {
        p0 -= (uwide)((0xBul) % ((uwide)((3195639642u) | (true))));
    } else {
        p0 = g0;
        p0 &= (signed char)((*gp0) ? (010) : (g0));
    }
    return (uwide)(((uwide)(((uwide)(3)) >> ((unsigned char)((f2l0) & (0b11111))))) * (-4l));
}
unsigned int f3(unsigned char p0, int p1, unsigned char p2)
{
    long f3l0 = 12L;
    signed char f3l1 = -20l;
    f2((signed char)-(f3l1));
    p0 = (unsigned char)(((unsigned char)((str0[0]) ^ (139uL))) & ((unsigned char)((0x9) ^ (220))));
    return (unsigned int)((32768) * (56721l));
}
void main(void)
{
    unsigned long h;
    long l0 = 0x6F2AB143l;
    unsigned int l1 = 8uL;
    gp0 = &gs.v[3];
    gs.v[1] = gs.v[2];
    if (21562L) {
        *gp0 <<= 0x2L;
        ++g2;
    }
    l0 = f3((unsigned char)((gs.v[2]) + ((unsigned char)(g0))), (int)(f3(rt0[*gp0 & 3], 32766L, 0377)), (unsigned char)((1994796260L) ? ((unsigned char)(g2)) : ((unsigned char)(-5))));
    l1 = f1((int)-(30268L), 0xe75c14f2, (wide)(f3(*gp0, 0x236Cl, rt0[*gp0 & 3])));
    gs.m0 = (signed char)((unsigned char)((signed char)(gs.m1)) + (unsigned char)(gs.m0));
    h = 5381;
    h = (h << 5) + h + (uwide)g0; h = (h << 5) + h + (uwide)g1; h = (h << 5) + h + (uwide)g2;
    h = (h << 5) + h + (uwide)ga0[0]; h = (h << 5) + h + (uwide)ga0[1]; h = (h << 5) + h + (uwide)ga0[2];
    h = (h << 5) + h + (uwide)ga0[3]; h = (h << 5) + h + (uwide)ga0[4]; h = (h << 5) + h + (uwide)ga0[5];
    h = (h << 5) + h + (uwide)ga0[6];
    res[0] = (unsigned char)(h >> 0); res[1] = (unsigned char)(h >> 8); res[2] = (unsigned char)(h >> 16); res[3] = (unsigned char)(h >> 24);
    h = 5381;
    h = (h << 5) + h + (uwide)ga0[7]; h = (h << 5) + h + (uwide)gs.m0; h = (h << 5) + h + (uwide)gs.v[0];
    h = (h << 5) + h + (uwide)gs.v[1]; h = (h << 5) + h + (uwide)gs.v[2]; h = (h << 5) + h + (uwide)gs.v[3];
    h = (h << 5) + h + (uwide)gs.m1; h = (h << 5) + h + (uwide)l0; h = (h << 5) + h + (uwide)l1;
    res[4] = (unsigned char)(h >> 0); res[5] = (unsigned char)(h >> 8); res[6] = (unsigned char)(h >> 16); res[7] = (unsigned char)(h >> 24);
    res[8] = (unsigned char)gs.m0; res[9] = (unsigned char)gs.v[0]; res[10] = (unsigned char)gs.v[1]; res[11] = (unsigned char)gs.v[2];
    res[12] = (unsigned char)gs.v[3]; res[13] = (unsigned char)gs.m1; res[14] = (unsigned char)l0; res[15] = (unsigned char)l1;
    res[16] = 0xA5;
    while (1) {
        asm clrwdt
    }
}
