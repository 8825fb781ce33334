/* Methods of class template instances, defined in the class: a method that
   calls another of its instance and a static one, one taking an argument
   of the template's type, a constructor of a local, and the same methods
   of box<u8> and box<u16> in one unit. The call referred to the method as
   the class declared it and its body went out as another function of that
   name, so the program did not link: "Unresolved external function
   'class box<unsigned char>:get()'". */
#include <system.h>

unsigned char res[64] @ 0x100;

typedef unsigned char u8;
typedef unsigned int u16;

template <class T> class box {
public:
    T v;
    T get() { return v; }
    void put(T x) { v = x + 1; }
    static T doubled(T x) { return x + x; }
    T twice() { return doubled(get()); }
};

template <class T, class U> class pair {
public:
    T first;
    U second;
    U sum() { return first + second; }
};

template <class T> class counter {
public:
    T v;
    counter() { v = 40; }
    T next() { v = v + 1; return v; }
};

template <class T> T counted(void)
{
    counter<T> c;
    c.next();
    return c.next();
}

box<u8> b;
box<u16> w;
pair<u8, u16> p;

void main(void)
{
    u16 wide;
    b.put(5);
    w.put(0x1233);
    res[0] = b.get();
    wide = w.get();
    res[1] = (u8)(wide >> 8);
    res[2] = (u8)wide;
    res[3] = b.twice();
    wide = w.twice();
    res[4] = (u8)(wide >> 8);
    res[5] = (u8)wide;
    p.first = 0x80;
    p.second = 0x1290;
    wide = p.sum();
    res[6] = (u8)(wide >> 8);
    res[7] = (u8)wide;
    res[8] = counted<u8>();
    wide = counted<u16>() + 0x300;
    res[9] = (u8)(wide >> 8);
    res[10] = (u8)wide;
    while (1) {
        asm clrwdt
    }
}
