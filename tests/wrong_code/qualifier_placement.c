/* Qualifiers written after the type they qualify, typedefs of a const
   struct, and addresses of what lies inside a volatile object, each call
   taking the overload C++ ranks first.
   "u8 const k" and "struct pt const *s" read the const and threw it
   away: the objects were plain, sum(struct pt const *) was refused beside
   sum(struct pt *) and a const object took the plain one; "u8 volatile v"
   stopped the parse.
   "char const *r" is a pointer to const char, "char * const q" a const
   pointer to a plain char, which h(char *) takes before h(const char *)
   (both were found alike). A global of "typedef const struct pt CPT" was
   a plain struct pt and took sum(struct pt *), which wrote to it. The
   address of an element of a volatile array (by a variable index, or the
   array itself), of a member of a volatile struct, or of an element or
   member a pointer to volatile reaches took f(u8 *); "volatile T *p"
   was refused as an unknown type. */
#include <system.h>

unsigned char res[64] @ 0x100;

typedef unsigned char u8;
struct pt { u8 a; u8 b; };
struct mix { u8 a; u8 volatile b; u8 c[2]; };
typedef struct pt PT;
typedef const struct pt CPT;
typedef const PT CPT2;
typedef struct pt const CPT3;
typedef u8 volatile vu8;

u8 sum(struct pt *s) { s->a = 0x30; return s->a + s->b; }
u8 sum(struct pt const *s) { return s->a * 3 + s->b; }
u8 f(u8 *p) { return *p + 1; }
u8 f(u8 volatile *p) { return *p + 0x40; }
u8 h(char *p) { return *p + 1; }
u8 h(char const *p) { return *p + 0x20; }
u8 g(u8 c) { return c + 2; }
u8 g(int i) { return (u8)(i >> 8) + 0x80; }
template <class T> T get(volatile T *p) { return *p + 2; }
template <class T> u8 count(T *p) { static u8 n; n = n + *p; return n; }

u8 const k = 5;
unsigned char const uk = 6;
u8 volatile v = 7;
struct pt const ct = {1, 2};
struct pt ps = {3, 4};
CPT gt = {5, 6};
CPT2 gt2 = {7, 8};
CPT3 gt3 = {9, 10};
volatile u8 va[4] = {11, 12, 13, 14};
volatile struct pt vs = {15, 16};
volatile struct pt vsa[2] = {{17, 18}, {19, 20}};
struct mix sm = {21, 22, {23, 24}};
u8 x = 25;
vu8 vw = 30;

u8 element(u8 volatile *p, u8 i) { return f(&p[i]); }
u8 member(volatile struct pt *p) { return f(&p->b); }

void main(void)
{
    u8 const lk = 0x17;
    CPT lt = {26, 27};
    volatile u8 la[2] = {28, 29};
    u8 i = 1;
    char c = 'a';
    char * const q = &c;
    char const *r = &c;
    res[0] = k;
    res[1] = uk;
    res[2] = lk;
    res[3] = g(k);
    res[4] = f(&v);
    res[5] = f(&x);
    res[6] = sum(&ct);
    res[7] = sum(&ps);
    res[8] = ps.a;
    *q = 'b';
    res[9] = h(q);
    res[10] = h(r);
    res[11] = c;
    res[12] = sum(&gt);
    res[13] = gt.a;
    res[14] = sum(&gt2);
    res[15] = sum(&gt3);
    res[16] = sum(&lt);
    res[17] = lt.a;
    res[18] = f(&va[1]);
    res[19] = f(&va[i]);
    res[20] = f(va);
    res[21] = f(va + 2);
    res[22] = f(&vs.a);
    res[23] = f(&vsa[i].b);
    res[24] = f(&la[i]);
    res[25] = f(&sm.b);
    res[26] = f(&sm.c[i]);
    res[27] = element(va, 3);
    res[28] = member(&vs);
    res[29] = get(&va[2]);
    res[30] = get(&vs.b);
    res[31] = get(&x);
    res[32] = count(&x);
    res[33] = count(&vs.a);
    res[34] = count(&va[i]);
    res[35] = count(&sm.a);
    res[36] = f(&vw);
    while (1) {
        asm clrwdt
    }
}
