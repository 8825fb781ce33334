/* Methods called through a typedef of a class and of a pointer to it: the
   typedef copies the class's data members, its methods stay the class's;
   the call through the typedef'd pointer was refused ("unexpected
   identifier 'get'"). */
#include <system.h>

unsigned char res[64] @ 0x100;

class counter {
public:
    unsigned char v;
    unsigned char get() { return v + 1; }
    void add(unsigned char k) { v = v + k; }
};
typedef counter *counter_ptr;
typedef counter counter_copy;

counter a;
counter_copy b;

void main(void)
{
    counter_ptr q = &a;
    counter_copy *r = &b;
    a.v = 4;
    b.v = 9;
    res[0] = q->get();
    q->add(3);
    res[1] = a.v;
    res[2] = q->v;
    res[3] = b.get();
    r->add(2);
    res[4] = r->get();
    while (1) {
        asm clrwdt
    }
}
