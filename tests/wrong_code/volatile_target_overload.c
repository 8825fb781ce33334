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
   read through its object. A volatile object given to a reference
   parameter "T &" or "const T &" deduced the plain T; pick<T>(p) in an
   instance whose T is volatile u8 * (or pick<T *>(p) for volatile u8), a
   cast written "(volatile u8 *)" or "(u8 volatile *)" and a pointer to a
   typedef of T ("typedef T X") took f(u8 *). A second deduced call of a
   template with a reference parameter was refused as a second definition
   of its instance. A plain pointer still takes f(u8 *). */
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
template <class T> u8 by_ref(T &a) { a = a + 1; return f(&a); }
template <class T> u8 by_const_ref(const T &a) { return f((T *)&a); }
template <class T> void bump(T &a) { a = a + 3; }
template <class T> T plus_one(const T &a) { return a + 1; }
template <class T> void bump_at(T *p) { *p = *p + 5; }
template <class T> u8 outer(T p) { return pick<T>(p); }
template <class T> u8 outer_under(T *p) { return pick<T *>(p); }
template <class T> u8 aliased(u8 *p) { typedef T X; return f((X *)p); }
template <class T> u8 aliased_local(u8 v) { typedef T X; X q = v; return f(&q); }
typedef volatile u8 vu8;
struct pointers { volatile u8 *a; u8 *b; };

VPT tv = {3, 4};
VPT tva[2] = {{5, 6}, {7, 8}};
volatile struct pt vs = {9, 10};
struct pt s = {11, 12};
volatile u8 vc = 13;
u8 x = 14;
volatile u8 vd = 30;
u8 y = 40;
unsigned int w = 1000;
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
    res[33] = by_ref(vd);
    res[34] = by_ref(vd);
    res[35] = by_ref(y);
    res[36] = by_ref(y);
    res[37] = by_ref<volatile u8>(vd);
    res[38] = vd;
    res[39] = y;
    res[40] = by_const_ref(vd);
    res[41] = by_const_ref(y);
    res[42] = by_const_ref(vd);
    bump(y);
    bump(w);
    bump(y);
    bump(w);
    res[43] = y;
    res[44] = (u8)w;
    res[45] = (u8)(w >> 8);
    res[46] = plus_one(y);
    res[47] = plus_one(y);
    res[48] = (u8)plus_one(w);
    bump_at(&y);
    bump_at(&y);
    res[49] = y;
    res[50] = outer<volatile u8 *>(&vc);
    res[51] = outer(&vc);
    res[52] = outer<u8 *>(&x);
    res[53] = f((volatile u8 *)&x);
    res[54] = f((u8 volatile *)&x);
    res[55] = f((vu8 *)&x);
    res[56] = f((u8 *)&x);
    res[57] = aliased<volatile u8>(&x);
    res[58] = aliased<u8>(&x);
    res[59] = aliased_local<volatile u8>(2);
    res[60] = aliased_local<u8>(2);
    res[61] = outer_under<volatile u8>(&vc);
    res[62] = outer_under(&x);
    while (1) {
        asm clrwdt
    }
}
