/* An operand reached through a pointer or at a variable index beside a
   call whose function indexes an array of its own: the call is made before
   the pointer is loaded, so the callee's pointer does not take its place. */
#include <system.h>

unsigned char res[64] @ 0x100;

unsigned char ga[8] = {1, 2, 3, 4, 5, 6, 7, 8};
unsigned char m[8];
unsigned int w0;
typedef unsigned long ulong;
ulong l0;
unsigned char k = 2;

unsigned char f(void) { return ga[k]; }
unsigned int fw(void) { return ga[k] + 256; }
ulong fl(void) { return ga[k] + 65536; }
void add(unsigned char *p) { *p += f(); }
unsigned char sub_at(unsigned char *p, unsigned char i) { p[i] -= f(); return p[i]; }

void main(void)
{
    unsigned char *q = &m[0];
    unsigned int *wq = &w0;
    ulong *lq = &l0;
    unsigned char i = 1;
    *q += f();
    res[0] = m[0];
    res[1] = *q + f();
    res[2] = f() + *q;
    q[i] -= f();
    res[3] = m[1];
    m[i] ^= f();
    res[4] = m[1];
    *wq += fw();
    res[5] = w0;
    res[6] = w0 >> 8;
    *lq |= fl();
    res[7] = l0;
    res[8] = l0 >> 16;
    *q = *q * f();
    res[9] = m[0];
    res[10] = (*q == f());
    res[11] = (*q < f());
    add(&m[2]);
    res[12] = m[2];
    res[13] = sub_at(m, 3);
    m[i] = f();
    res[14] = m[1];
    *q = f();
    res[15] = m[0];
    res[16] = ga[2];
    while (1) {
        asm clrwdt
    }
}
