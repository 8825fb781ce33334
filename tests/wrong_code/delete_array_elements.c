/* delete[] of an array of class objects runs the destructor of every
   element, the last element first, and then frees the block; new T[n] runs
   n constructors. The array is reached through a pointer set by an
   assignment, by a declaration's initialiser, by a copy of such a pointer
   and through a member that the owner's constructor sets (by its name or
   through this); a derived class runs its own destructor and then its
   base's for each element; a class without a destructor and a single
   object take their sizes from new as well, as do a class whose only
   destructor is the one made for its member object and a class with a
   virtual destructor, also as a member object. Each destructor writes its
   element's number to the log, so the order shows besides the counts. */
#include <system.h>

unsigned char res[64] @ 0x100;

typedef unsigned char u8;

u8 made;
u8 gone;
u8 logged;
u8 trail[40];

void note(u8 what)
{
    trail[logged] = what;
    logged = logged + 1;
}

class C {
public:
    u8 n;
    C() { made = made + 1; n = made; }
    ~C() { gone = gone + 1; note(n); }
};

class D : public C {
public:
    u8 extra;
    D() { extra = 0x40; }
    ~D() { note(n | extra); }
};

class Inner {
public:
    u8 k;
    Inner() { k = 0x30; }
    ~Inner() { note(k); }
};

/* No destructor of its own: the one made for its member object runs. */
class Wrap {
public:
    u8 tag;
    Inner inner;
};

class Shape {
public:
    u8 s;
    Shape() { made = made + 1; s = made; }
    virtual ~Shape() { note(0x20 | s); }
};

/* Its member object's virtual destructor runs on the member itself. */
class Frame {
public:
    u8 id;
    Shape part;
};

class Plain {
public:
    u8 a;
    u8 b;
    Plain() { made = made + 1; a = made; b = 0x11; }
};

class Holder {
public:
    C *items;
    Holder() { items = new C[3]; }
    ~Holder() { delete[] items; }
};

class Shelf {
public:
    u8 w;
    C *items;
    ~Shelf() { note(0x80 | w); }
};

class Keeper {
public:
    u8 mark;
    C *items;
    Keeper() { mark = 0x5A; this->items = new C[2]; }
    ~Keeper() { delete[] items; }
};

void main(void)
{
    u8 i;
    C *three;
    C *copy;
    D *derived;
    Plain *plain;
    Plain *again;
    C *one;
    Holder *holder;
    Keeper *keeper;
    Shelf *shelf;
    Wrap *wraps;
    Shape *shapes;
    Frame *frame;

    three = new C[3];
    res[0] = made;
    res[1] = three[0].n;
    res[2] = three[2].n;
    delete[] three;
    res[3] = gone;

    C *four = new C[4];
    res[4] = made;
    res[5] = four[3].n;
    delete[] four;
    res[6] = gone;

    three = new C[2];
    copy = three;
    delete[] copy;
    res[7] = made;
    res[8] = gone;

    derived = new D[2];
    res[9] = made;
    res[10] = derived[1].extra;
    delete[] derived;
    res[11] = gone;

    made = 0;
    plain = new Plain[3];
    res[12] = made;
    res[13] = plain[2].a;
    res[14] = plain[1].b;
    delete[] plain;
    /* The freed block serves the next request of its size. */
    again = new Plain[3];
    res[15] = again == plain;
    delete[] again;

    made = 0;
    gone = 0;
    one = new C;
    res[16] = made;
    delete one;
    res[17] = gone;

    holder = new Holder;
    res[18] = made;
    delete holder;
    res[19] = gone;
    keeper = new Keeper;
    res[20] = made;
    res[21] = keeper->mark;
    delete keeper;
    res[22] = gone;

    /* A block stored into a member through the pointer is the member's:
       the owner is still one object. */
    shelf = new Shelf;
    shelf->w = 3;
    shelf->items = new C[3];
    res[23] = made;
    delete shelf;
    res[24] = gone;

    wraps = new Wrap[2];
    wraps[1].inner.k = 0x31;
    delete[] wraps;
    made = 0;
    shapes = new Shape[3];
    res[25] = shapes[2].s;
    delete[] shapes;
    frame = new Frame;
    frame->id = 0x77;
    res[26] = frame->part.s;
    delete frame;

    for (i = 0; i < logged; i++)
        res[32 + i] = trail[i];
    res[31] = logged;
    while (1) {
        asm clrwdt
    }
}
