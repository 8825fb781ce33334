/* Inside a method, a parameter or a local named like a member of the
   class hides the member, in a block of its own too: its value, its
   assignment, its initialiser and its address (&x, &a[1], a passed as a
   pointer) are the local's, and the member keeps its value (they were the
   member's, the local left as it was). Where no local hides it, a member
   comes before a global of its name. */
#include <system.h>

unsigned char res[64] @ 0x100;

void put(unsigned char *p, unsigned char v) { *p = v; }
unsigned char get(unsigned char *p) { return *p; }

struct In {
    unsigned char k;
    unsigned char d[3];
};

unsigned char g;
unsigned char h[2];

class C {
public:
    unsigned char x;
    unsigned char y;
    unsigned char a[3];
    struct In in;
    unsigned char g;
    unsigned char h[2];
    void init(unsigned char base)
    {
        x = base;
        y = base + 1;
        a[0] = 13;
        a[1] = 14;
        a[2] = 15;
        in.k = 16;
        in.d[1] = 17;
        in.d[2] = 18;
        g = 0;
        h[1] = 0;
    }
    void go(unsigned char x, unsigned char at)
    {
        res[at] = x;
        put(&x, 7);
        res[at + 1] = x;
        x = x + 2;
        res[at + 2] = get(&x);
        {
            unsigned char y = 3;
            unsigned char *p = &y;
            *p = *p + 6;
            res[at + 3] = y;
            y++;
            res[at + 4] = y;
        }
        res[at + 5] = y;
        put(&y, 30);
    }
    void arrays(unsigned char at)
    {
        unsigned char a[3];
        struct In in;
        a[0] = 1;
        put(&a[1], 2);
        put(a + 2, 3);
        put(&in.k, 4);
        put(&in.d[1], 5);
        in.d[2] = 6;
        res[at] = a[0] + a[1] + a[2];
        res[at + 1] = get(&a[2]);
        res[at + 2] = in.k;
        res[at + 3] = get(&in.d[1]);
        res[at + 4] = in.d[2];
    }
    void globals(void)
    {
        put(&g, 50);
        put(&h[1], 51);
        g = g + 1;
    }
};

C c;
C far_c @ 0x1A0;

void show(C *o, unsigned char at)
{
    res[at] = o->x;
    res[at + 1] = o->y;
    res[at + 2] = o->a[0];
    res[at + 3] = o->a[1];
    res[at + 4] = o->a[2];
    res[at + 5] = o->in.k;
    res[at + 6] = o->in.d[1];
    res[at + 7] = o->in.d[2];
    res[at + 8] = o->g;
    res[at + 9] = o->h[1];
}

void main(void)
{
    g = 20;
    h[1] = 21;
    c.init(11);
    far_c.init(12);
    c.go(5, 0);
    far_c.go(9, 6);
    c.arrays(12);
    far_c.arrays(17);
    far_c.globals();
    show(&c, 22);
    show(&far_c, 32);
    res[42] = g;
    res[43] = h[1];
    while (1) {
        asm clrwdt
    }
}
