/* A C++ program as users write one for a small device: a class with a
   constructor and methods, a derived class overriding a virtual method,
   a template class, reference parameters, and objects made with new. */
#include <system.h>

unsigned char res[64] @ 0x100;

class Counter {
public:
    unsigned char value;
    Counter() { value = 0; }
    void step(unsigned char by) { value += by; }
    unsigned char get() { return value; }
};

class Shape {
public:
    unsigned char w;
    virtual unsigned char area() { return w; }
};

class Square : public Shape {
public:
    virtual unsigned char area() { return w * w; }
};

template <class T> class Pair {
public:
    T a, b;
    T sum() { return a + b; }
};

void twice(unsigned char &r) { r = r * 2; }

unsigned char measure(Shape *s) { return s->area(); }

void main(void)
{
    Counter c;
    Square sq;
    Shape plain;
    Pair<unsigned int> p;
    unsigned char v = 21;
    Counter *heap;

    c.step(3);
    c.step(4);
    res[0] = c.get();
    sq.w = 5;
    plain.w = 6;
    res[1] = measure(&sq);
    res[2] = measure(&plain);
    p.a = 1000;
    p.b = 234;
    res[3] = p.sum();
    res[4] = p.sum() >> 8;
    twice(v);
    res[5] = v;
    heap = new Counter;
    heap->step(9);
    res[6] = heap->get();
    delete heap;
    while (1) {
        asm clrwdt
    }
}
