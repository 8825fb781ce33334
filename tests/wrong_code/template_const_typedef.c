/* Types that differ from others only in a const written on a typedef's
   name: u8 * beside const u8 *, tag<const u8> (a full specialisation)
   beside tag<u8>, a function template's instances for u8 * and const u8 *,
   each with a count of its own, and two overloads of one name for u8 * and
   const u8 *. The const of "const u8" is on the unsigned char the name
   stands for, and only the name's own flag was compared: each pair was
   one type, so that the overload was refused as defined twice, the two
   instances shared one count and tag<u8> took the specialisation. A
   partial specialisation for pointers to volatile took plain pointers. */
#include <system.h>

unsigned char res[64] @ 0x100;

typedef unsigned char u8;

template <class T> struct tag { u8 k; };
template <> struct tag<const u8> { u8 k; u8 more[2]; };
template <class T> struct marked { u8 k; };
template <class T> struct marked<volatile T *> { u8 k; u8 more[3]; };

template <class T> u8 count(T x) { static u8 n; n = n + *x; return n; }

static u8 which(u8 *p) { return 1 + *p; }
static u8 which(const u8 *p) { return 0x10 + *p; }

u8 x = 1;
const u8 k = 2;

void main(void)
{
    u8 *p = &x;
    const u8 *q = &k;
    res[0] = which(p);
    res[1] = which(q);
    res[2] = count<u8 *>(p);
    res[3] = count<const u8 *>(q);
    res[4] = count<u8 *>(p);
    res[5] = count<const u8 *>(q);
    res[6] = sizeof(tag<u8>) + 0x10 * sizeof(tag<const u8>);
    res[7] = sizeof(marked<u8 *>) + 0x10 * sizeof(marked<volatile u8 *>);
    res[8] = sizeof(marked<u8>);
    while (1) {
        asm clrwdt
    }
}
