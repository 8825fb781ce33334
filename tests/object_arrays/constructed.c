/* Arrays of objects built by a constructor with arguments: an array
   declared extern and then defined with the arguments, and a static member
   array defined with them. Every element is built, in order, and gets its
   class's set-up, so a virtual call through a pointer to any element
   reaches the method. */
#include <system.h>
unsigned char res[16] @ 0x100;
unsigned char made;

class Cell {
public:
    unsigned char v, order;
    Cell(unsigned char x) { made = made + 1; v = x; order = made; }
    Cell(unsigned char x, unsigned char y) { made = made + 1; v = x + y; order = made; }
    virtual unsigned char get() { return v + order; }
};

class Box {
public:
    static Cell cells[2];
};

extern Cell row[3];
Cell row(7);
Cell Box::cells(4, 5);

void main(void)
{
    unsigned char i;
    Cell *p;
    for (i = 0; i < 3; i++) {
        res[i] = row[i].v;
        res[3 + i] = row[i].order;
        p = &row[i];
        res[10 + i] = p->get();
    }
    for (i = 0; i < 2; i++) {
        res[6 + i] = Box::cells[i].v;
        res[8 + i] = Box::cells[i].order;
        p = &Box::cells[i];
        res[13 + i] = p->get();
    }
    res[15] = made;
    while (1) {
        asm clrwdt
    }
}
