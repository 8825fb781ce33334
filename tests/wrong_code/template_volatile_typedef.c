/* Template arguments written with the name of a volatile typedef: vu8 *
   beside u8 *, through a typedef of the name (vv) and of a pointer (vp),
   a full specialisation for vu8 * beside the primary, and a function
   template's instances for u8 * and vu8 *, each with a count of its own,
   vu8 * and volatile u8 * being one instance. The typedef's name stood for
   the plain type, so count<vu8 *> shared count<u8 *>'s count and tag<vu8 *>
   was the primary. An object declared with the name keeps its initialiser
   and its address. */
#include <system.h>

unsigned char res[64] @ 0x100;

typedef unsigned char u8;
typedef volatile unsigned char vu8;
typedef vu8 vv;
typedef volatile u8 *vp;

template <class T> struct tag { u8 k; };
template <> struct tag<vu8 *> { u8 k; u8 more[2]; };

template <class T> u8 count(T x) { static u8 n; n = n + *x; return n; }

u8 x = 1;

void main(void)
{
    vu8 y = 2;
    vu8 *q = &y;
    res[0] = count<u8 *>(&x);
    res[1] = count<vu8 *>(q);
    res[2] = count<u8 *>(&x);
    res[3] = count<volatile u8 *>(q);
    res[4] = count<vv *>(q);
    res[5] = count<vp>(q);
    res[6] = count<u8 *>(&x);
    res[7] = sizeof(tag<u8 *>) + 0x10 * sizeof(tag<vu8 *>);
    res[8] = sizeof(tag<volatile u8 *>) + 0x10 * sizeof(tag<vv *>);
    res[9] = y;
    *q = 7;
    res[10] = y + sizeof(y);
    while (1) {
        asm clrwdt
    }
}
