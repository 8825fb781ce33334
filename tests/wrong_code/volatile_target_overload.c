/* Calls of f(u8 *) beside f(volatile u8 *) whose argument points at
   volatile, each taking the overload C++ ranks first. The address of a
   member of an object declared with the name of a typedef of a volatile
   struct, or reached by a global pointer declared with it, took f(u8 *), as
   a member of "volatile struct pt" did not; and in an instance of a
   function template whose T points at volatile, written before or after
   the type or deduced, a parameter of type T (or T * for T = volatile u8)
   was a plain pointer to the call in its body; so were a local of type T,
   T * or T &, a cast to T or T * there, and a member of type T of a struct
   template's instance. A member declared "volatile u8 *" took f(u8 *) when
   read through its object. A plain pointer still takes f(u8 *). */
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
template <class T> u8 copied(T p) { T q = p; return f(q); }
template <class T> u8 local_address(u8 v) { T q = v; return f(&q); }
template <class T> u8 cast_to(u8 *p) { return f((T)p); }
template <class T> u8 cast_under(u8 *p) { return f((T *)p); }
template <class T> u8 bound(T *p) { T &r = *p; return f(&r); }
template <class T> struct box { T a; u8 b; };
struct pointers { volatile u8 *a; u8 *b; };

VPT tv = {3, 4};
VPT tva[2] = {{5, 6}, {7, 8}};
volatile struct pt vs = {9, 10};
struct pt s = {11, 12};
volatile u8 vc = 13;
u8 x = 14;
VPT *gp = &tva[0];
box<volatile u8> vb = {17, 18};
box<volatile u8 *> pb = {&vc, 19};
box<u8> b = {20, 21};
struct pointers ps = {&x, &x};

void main(void)
{
    VPT lt = {15, 16};
    box<volatile u8> lb = {22, 23};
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
    res[15] = copied<volatile u8 *>(&vc);
    res[16] = copied(&vc);
    res[17] = local_address<volatile u8>(2);
    res[18] = cast_to<volatile u8 *>(&x);
    res[19] = cast_under<volatile u8>(&x);
    res[20] = bound<volatile u8>(&x);
    res[21] = bound(&vc);
    res[22] = f(&vb.a);
    res[23] = f(&lb.a);
    res[24] = f(pb.a);
    res[25] = f(ps.a);
    res[26] = copied<u8 *>(&x);
    res[27] = local_address<u8>(2);
    res[28] = cast_to<u8 *>(&x);
    res[29] = cast_under<u8>(&x);
    res[30] = bound(&x);
    res[31] = f(&b.a);
    res[32] = f(ps.b);
    while (1) {
        asm clrwdt
    }
}
