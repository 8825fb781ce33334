/* Value arguments in a function template's parameter: arr<T, 4> by value
   and through a pointer, and two templates of one name told apart by the
   value alone. The use's value was never compared and its type parameter
   never read out ("failed to resolve function"); a partial specialisation
   for a value (arr<T, 4>) stays chosen beside the primary. */
#include <system.h>

unsigned char res[64] @ 0x100;

typedef unsigned char u8;
typedef unsigned int u16;

template <class T, int N> struct arr { T a[N]; };
template <class T> struct arr<T, 4> { T a[4]; u8 four; };

template <class T> T last(arr<T, 4> x) { return x.a[3]; }
template <class T> T last_at(arr<T, 4> *p) { return p->a[3] + p->four; }
template <class T> u8 pick(arr<T, 2> x) { return 2; }
template <class T> u8 pick(arr<T, 3> x) { return 3; }

arr<u8, 4> f;
arr<u16, 4> w;
arr<u8, 2> two;
arr<u8, 3> three;

void main(void)
{
    u16 wide;
    f.a[3] = 5;
    f.four = 6;
    w.a[3] = 0x1234;
    w.four = 7;
    two.a[0] = 1;
    three.a[0] = 1;
    res[0] = last(f);
    res[1] = last_at(&f);
    wide = last(w);
    res[2] = (u8)(wide >> 8);
    res[3] = (u8)wide;
    wide = last_at(&w);
    res[4] = (u8)(wide >> 8);
    res[5] = (u8)wide;
    res[6] = pick(two);
    res[7] = pick(three);
    res[8] = sizeof(f);
    res[9] = sizeof(three);
    while (1) {
        asm clrwdt
    }
}
