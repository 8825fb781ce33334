/* An explicit template argument with volatile written after its type.
   count<u8 volatile *> lost the volatile: it was the instance of
   count<u8 *> and shared its static count. It is the instance of
   count<volatile u8 *>, as is count<unsigned char volatile *>; the plain
   instance stays apart. */
#include <system.h>

unsigned char res[64] @ 0x100;

typedef unsigned char u8;

template <class T> u8 count(T p) { static u8 n; n = n + *p; return n; }

volatile u8 vc = 6;
u8 x = 8;
volatile u8 *gvp = &vc;
u8 *gp = &x;

void main(void)
{
    res[0] = count<volatile u8 *>(&vc);
    res[1] = count<u8 volatile *>(gvp);
    res[2] = count<u8 *>(gp);
    res[3] = count<unsigned char volatile *>(&vc);
    res[4] = count<u8 *>(&x);
    while (1) {
        asm clrwdt
    }
}
