/* Pointers to objects of a class, which keep a byte for their class before
   their members, declared with an initialiser: a local set in a loop from
   the conditional of two addresses, one of a typedef's type, arrays of them
   outside functions and in one, of two dimensions, and a structure's member.
   Each took its address at the class byte's offset, one byte too far (the
   local's low byte left as it was), and the typedef's pointer wrote a class
   byte through itself as though it were an object. */
#include <system.h>

unsigned char res[64] @ 0x100;

typedef unsigned char u8;

class C {
public:
    u8 x;
    u8 y;
    u8 sum() { return x + y; }
};

typedef C *CP;

struct H {
    C *p;
    u8 n;
};

C a;
u8 gap[40];
C b;
C *gp = &b;
C *gt[2] = {&a, &b};
H h = {&a, 5};

u8 through(C *o) { return o->sum(); }

void main(void)
{
    u8 k;
    for (k = 0; k < 2; k++) {
        C *o = k ? &b : &a;
        o->x = 10 + k;
        o->y = 20 + k;
        gap[k] = k;
    }
    res[0] = a.x;
    res[1] = a.y;
    res[2] = b.x;
    res[3] = b.y;
    {
        CP q = &a;
        C *t[2] = {&b, &a};
        C *r[2][1] = {{&a}, {&b}};
        res[4] = q->x;
        res[5] = t[0]->y;
        res[6] = t[1]->sum();
        res[7] = r[1][0]->x;
        res[8] = r[0][0]->y;
        res[9] = through(t[0]);
    }
    res[10] = gp->x;
    res[11] = gt[0]->y;
    res[12] = gt[1]->sum();
    res[13] = h.p->x;
    res[14] = h.n;
    while (1) {
        asm clrwdt
    }
}
