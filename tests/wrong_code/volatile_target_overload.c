/* Calls of f(u8 *) beside f(volatile u8 *) whose argument points at
   volatile, each taking the overload C++ ranks first. The address of a
   member of an object declared with the name of a typedef of a volatile
   struct, or reached by a global pointer declared with it, took f(u8 *), as
   a member of "volatile struct pt" did not; and in an instance of a
   function template whose T points at volatile, written before or after
   the type or deduced, a parameter of type T (or T * for T = volatile u8)
   was a plain pointer to the call in its body. A plain pointer still takes
   f(u8 *). */
#include <system.h>

unsigned char res[64] @ 0x100;

typedef unsigned char u8;
struct pt { u8 a; u8 b; };
typedef volatile struct pt VPT;

u8 f(u8 *p) { return *p + 1; }
u8 f(volatile u8 *p) { return *p + 0x40; }

template <class T> u8 pick(T p) { return f(p); }
template <class T> u8 second(u8 k, T p) { return f(p) + k; }
template <class T> u8 through(T *p) { return f(p); }

VPT tv = {3, 4};
VPT tva[2] = {{5, 6}, {7, 8}};
volatile struct pt vs = {9, 10};
struct pt s = {11, 12};
volatile u8 vc = 13;
u8 x = 14;
VPT *gp = &tva[0];

void main(void)
{
    VPT lt = {15, 16};
    res[0] = f(&tv.a);
    res[1] = f(&tva[1].b);
    res[2] = f(&lt.a);
    res[3] = f(&gp->b);
    res[4] = f(&vs.a);
    res[5] = f(&s.a);
    res[6] = pick<volatile u8 *>(&vc);
    res[7] = pick<u8 volatile *>(&vc);
    res[8] = pick(&vc);
    res[9] = second<volatile u8 *>(2, &vs.b);
    res[10] = through<volatile u8>(&vc);
    res[11] = pick<u8 *>(&x);
    res[12] = pick(&x);
    res[13] = through(&x);
    res[14] = f(&x);
    while (1) {
        asm clrwdt
    }
}
