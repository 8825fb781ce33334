/* Inside a method, the address of an element of a member array, &a[2],
   stored in a pointer or passed to a function, written and read through:
   it is "this" plus the member's offset plus the element's (the element's
   was dropped, so &a[2] was &a[0]); and "this" is added to in its whole
   width, for an object above the first 256 bytes too (its high byte was
   dropped). */
#include <system.h>

unsigned char res[64] @ 0x100;

void put(unsigned char *p, unsigned char v) { *p = v; }
unsigned char get(unsigned char *p) { return *p; }
void put_word(int *p, int v) { *p = v; }

class C {
public:
    unsigned char x;
    unsigned char a[6];
    int w[3];
    unsigned char m[2][3];
    void fill(unsigned char base)
    {
        unsigned char *p = &a[2];
        unsigned char i;
        *p = base;
        put(&a[1], base + 1);
        p = &a[5];
        *p = base + 2;
        p[-1] = base + 3;
        i = 3;
        put(&a[i], base + 4);
        put(&x, base + 5);
        put(a, base + 6);
        put_word(&w[2], -1234);
        put_word(&w[0], 700);
        put(&m[1][2], base + 7);
        p = &m[0][1];
        *p = base + 8;
        put(&this->a[0], get(&this->a[0]) + 1);
    }
    unsigned char sum(void) { return get(&a[2]) + get(&a[5]) + *&a[1]; }
    unsigned char gap(void) { return (unsigned char)(&a[5] - &a[1]); }
};

C c;
C far_c @ 0x1A0;

void show(C *o, unsigned char at)
{
    unsigned char k;
    for (k = 0; k < 6; k++)
        res[at + k] = o->a[k];
    res[at + 6] = o->x;
    res[at + 7] = o->w[0];
    res[at + 8] = o->w[0] >> 8;
    res[at + 9] = o->w[2];
    res[at + 10] = o->w[2] >> 8;
    res[at + 11] = o->m[1][2];
    res[at + 12] = o->m[0][1];
    res[at + 13] = o->sum();
    res[at + 14] = o->gap();
}

void main(void)
{
    c.fill(10);
    far_c.fill(40);
    show(&c, 0);
    show(&far_c, 20);
    while (1) {
        asm clrwdt
    }
}
