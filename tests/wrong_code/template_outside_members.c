/* Methods and static members of class templates defined outside their
   class: a method, one whose template names its parameter otherwise, a
   static method, each for box<u8> and box<u16>, one of them made before
   the definitions; a static member each instance has of its own, its
   initial value taken from the instance's argument. The method's
   definition was refused ("error:  failure") and the static member's had
   no form. */
#include <system.h>

unsigned char res[64] @ 0x100;

typedef unsigned char u8;
typedef unsigned int u16;

template <class T> class box {
public:
    T v;
    static u8 count;
    T get();
    void put(T x);
    static T twice(T x);
};

box<u16> early;

template <class T> T box<T>::get() { return v; }

template <class U> void box<U>::put(U x)
{
    v = x + count;
    count = count + 1;
}

template <class T> T box<T>::twice(T x) { return x + x; }

template <class T> u8 box<T>::count = sizeof(T) + 4;

template <class T, class U> class pair {
public:
    T first;
    U second;
    U sum();
};

template <class T, class U> U pair<T, U>::sum() { return first + second; }

box<u8> b;
pair<u8, u16> p;

void main(void)
{
    u16 wide;
    res[0] = b.count;
    res[1] = early.count;
    b.v = 3;
    res[2] = b.get();
    b.put(10);
    res[3] = b.get();
    b.put(10);
    res[4] = b.get();
    res[5] = b.count;
    early.put(0x1200);
    wide = early.get();
    res[6] = (u8)wide;
    res[7] = (u8)(wide >> 8);
    res[8] = early.count;
    res[9] = b.twice(0x81);
    wide = early.twice(0x81);
    res[10] = (u8)wide;
    res[11] = (u8)(wide >> 8);
    p.first = 0x80;
    p.second = 0x1290;
    wide = p.sum();
    res[12] = (u8)wide;
    res[13] = (u8)(wide >> 8);
    while (1) {
        asm clrwdt
    }
}
