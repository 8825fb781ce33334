/* Deduced calls of function templates whose argument points at a volatile
   object: the address of a volatile variable, a pointer declared with a
   volatile typedef's name. Each deduces the volatile argument, the
   instance count<volatile u8 *> that the call written with it names, with
   a count of its own beside the plain instance's, also where the
   parameter is not the first. The address of a volatile variable has the
   plain pointer type, and a deduced call took the plain instance. */
#include <system.h>

unsigned char res[64] @ 0x100;

typedef unsigned char u8;
typedef volatile unsigned char vu8;

template <class T> u8 count(T x) { static u8 n; n = n + *x; return n; }
template <class T> u8 pair(u8 k, T p) { static u8 n; n = n + k * *p; return n; }

u8 x = 1;
volatile u8 v = 3;
vu8 w = 5;

void main(void)
{
    vu8 *q = &w;
    res[0] = count(&x);
    res[1] = count(&v);
    res[2] = count(&x);
    res[3] = count<volatile u8 *>(&v);
    res[4] = count(q);
    res[5] = count(&v);
    res[6] = pair(2, &v);
    res[7] = pair(2, &x);
    res[8] = pair<volatile u8 *>(1, &v);
    res[9] = pair(1, q);
    while (1) {
        asm clrwdt
    }
}
