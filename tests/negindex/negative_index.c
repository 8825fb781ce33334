/* Negative indexes through pointers move back, constant or signed, and so
   does a pointer plus a negative signed value; an unsigned index moves on.
   Elements of 1 and 2 bytes and structures of 3 and 4, read, written and
   with the address taken. */
#include <system.h>
unsigned char res[16] @ 0x100;

unsigned char c[4] = {1, 2, 3, 4};
unsigned int w[4] = {0x1111, 0x2222, 0x3333, 0x4444};
struct pair { unsigned char a; unsigned int b; };
struct pair s[3] = {{1, 0x0102}, {2, 0x0304}, {3, 0x0506}};
struct quad { unsigned int lo; unsigned int hi; };
struct quad l[4] = {{0x0304, 0x0102}, {0x0708, 0x0506}, {0x0B0C, 0x090A}, {0x0F10, 0x0D0E}};
unsigned char *q;
unsigned char *p;
unsigned int *wq;
unsigned int *wp;
struct quad *lq;
struct pair *sq;
unsigned int *bp;
signed char si;
signed int sw;
unsigned char uc;

void main(void)
{
    q = &c[2];
    wq = &w[3];
    lq = &l[3];
    sq = &s[2];
    res[0] = q[-1];
    res[1] = (&c[2])[-1];
    si = -1;
    res[2] = q[si];
    sw = -2;
    res[3] = q[sw];
    uc = 1;
    si = -2;
    res[4] = q[uc] + (unsigned char)(*(wq + si) >> 8);
    res[5] = (unsigned char)(wq[-1] >> 8);
    si = -3;
    res[6] = (unsigned char)wq[si];
    sw = -2;
    res[7] = (unsigned char)(wq[sw] >> 8);
    res[8] = (unsigned char)lq[-1].lo;
    si = -3;
    res[9] = (unsigned char)(lq[si].hi >> 8);
    res[10] = sq[-1].a;
    si = -2;
    res[11] = (unsigned char)(sq[si].b >> 8);
    p = &q[-2];
    wp = &wq[-2];
    res[12] = *p + (unsigned char)*wp;
    sw = -1;
    bp = &sq[sw].b;
    res[13] = (unsigned char)*bp;
    si = -1;
    wq[si] = 0x7788;
    res[14] = (unsigned char)w[2];
    si = -1;
    sq[si].a = 9;
    res[15] = s[1].a + (&s[2])[-2].a;
    while (1) {
        asm clrwdt
    }
}
