/* Inside a method, selections from a member that is a structure, an array
   of structures or a pointer to one, by the member's bare name: the
   address of a member of it or of an element of one, &in.d[2], &in.k,
   &arr[1].k, &pin->k, stored or passed to a function (they were refused,
   or read the member as a variable of its own); and rows of a member
   array of two dimensions as pointers, p = m[1] (refused). */
#include <system.h>

unsigned char res[64] @ 0x100;

void put(unsigned char *p, unsigned char v) { *p = v; }
unsigned char get(unsigned char *p) { return p[1]; }

struct In {
    unsigned char k;
    unsigned char d[4];
};

struct In other;

class C {
public:
    unsigned char x;
    struct In in;
    struct In arr[2];
    struct In *pin;
    unsigned char m[3][2];
    void fill(unsigned char base)
    {
        unsigned char *p;
        unsigned char i = 1;
        put(&in.d[2], base);
        put(&in.k, base + 1);
        p = &in.d[i];
        *p = base + 2;
        put(&arr[1].k, base + 3);
        put(&arr[i].d[3], base + 4);
        p = &arr[0].d[i + 1];
        *p = base + 5;
        put(&pin->k, base + 6);
        put(&pin->d[i], base + 7);
        p = m[1];
        p[1] = base + 8;
        p = m[i + 1];
        *p = base + 9;
        put(m[0], base + 10);
        x = get(m[2]);
    }
    unsigned char sum(void) { return get(&in.k) + *&arr[1].k + get(m[1]); }
};

C c;
C far_c @ 0x1A0;

void show(C *o, unsigned char at)
{
    res[at] = o->in.d[2];
    res[at + 1] = o->in.k;
    res[at + 2] = o->in.d[1];
    res[at + 3] = o->arr[1].k;
    res[at + 4] = o->arr[1].d[3];
    res[at + 5] = o->arr[0].d[2];
    res[at + 6] = o->m[1][1];
    res[at + 7] = o->m[2][0];
    res[at + 8] = o->m[0][0];
    res[at + 9] = o->x;
    res[at + 10] = o->sum();
}

void main(void)
{
    c.pin = &other;
    far_c.pin = &other;
    c.fill(10);
    show(&c, 0);
    res[11] = other.k;
    res[12] = other.d[1];
    far_c.fill(40);
    show(&far_c, 20);
    res[31] = other.k;
    res[32] = other.d[1];
    while (1) {
        asm clrwdt
    }
}
