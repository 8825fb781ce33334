/* Deduced calls of function templates whose parameter is a pointer to the
   template's parameter ("T *p"): T is the argument's type under the
   pointer level, from the address of a variable, of an array element or
   of a member, from a pointer, and "T **" from the address of a pointer.
   An address of a volatile object (a variable, a parameter by value, a
   member declared volatile) deduces volatile T, an instance apart with a
   count of its own. T took the argument's whole type, so that the
   header's "T *" asked for a pointer to a pointer and each call was
   refused; a volatile parameter or member gave the plain instance. */
#include <system.h>

unsigned char res[64] @ 0x100;

typedef unsigned char u8;
typedef unsigned int u16;

struct S { u8 a; u8 m; u16 w; volatile u8 vm; };

template <class T> T first(T *p) { return *p; }
template <class T> T bump(T *p, T k) { *p = *p + k; return *p; }
template <class T> u8 twice(T **p) { return **p + 1; }
template <class T> u8 count(T *p) { static u8 n; n = n + *p; return n; }

u8 x = 3;
u8 arr[3] = {1, 2, 9};
struct S s = {4, 5, 0x1234, 6};
u16 wide = 0x4321;
volatile u8 v = 7;

u8 through(volatile u8 p)
{
    return count(&p);
}

void main(void)
{
    u8 *px = &x;
    u16 w;
    res[0] = first(&x);
    res[1] = first(&arr[1]);
    res[2] = first(&s.m);
    res[3] = first(px);
    w = first(&s.w);
    res[4] = w >> 8;
    res[5] = w;
    w = first(&wide);
    res[6] = w >> 8;
    res[7] = twice(&px);
    res[8] = bump(&arr[2], (u8)4);
    res[9] = arr[2];
    res[10] = count(&x);
    res[11] = count(&v);
    res[12] = count(&s.m);
    res[13] = count(&s.vm);
    res[14] = through(0x10);
    res[15] = count(&arr[0]);
    while (1) {
        asm clrwdt
    }
}
