/* An index whose code calls a function that reads through a pointer: the
   callee moves FSR0, so the element's address taken before the call is
   kept aside and put back before the element is reached. Loads, stores and
   compound assignments, through arrays, pointers and members. */
#include <system.h>

unsigned char res[64] @ 0x100;

unsigned char a[2] = {7, 9};
unsigned int wide[4] = {0x1111, 0x2222, 0x3333, 0x4444};
unsigned char z;
unsigned char *q = &z;
unsigned char table[8] = {0, 1, 2, 3, 1, 5, 6, 7};
unsigned char *q13 = table;
struct holder { unsigned char pad; unsigned char v[3]; } h = {1, {4, 5, 6}};
unsigned char grid[2][3] = {{1, 2, 3}, {4, 5, 6}};

unsigned char f(void) { return *q; }
unsigned char f14(unsigned char x, unsigned char y) { return *(q13 + 4) + x - y; }

void main(void)
{
    unsigned char x = 3, y = 3;
    unsigned char *p = a;
    struct holder *hp = &h;
    res[0] = a[f()];
    wide[(unsigned char)f14(x, y)] = 0;
    res[1] = wide[0];
    res[2] = wide[1] >> 8;
    res[3] = wide[2];
    z = 1;
    a[f()] = 0x55;
    res[4] = a[1];
    res[5] = a[0];
    a[f()] += 3;
    res[6] = a[1];
    res[7] = p[f()];
    p[f()] = 0x66;
    res[8] = a[1];
    res[9] = h.v[f()];
    hp->v[f()] = 0x77;
    res[10] = h.v[1];
    res[11] = grid[1][f()];
    grid[f()][f() + 1] = 0x88;
    res[12] = grid[1][2];
    res[13] = *(a + f());
    res[14] = (a[f()] == a[f() - 1]);
    res[15] = wide[f()] >> 8;
    res[16] = a[f()] + a[f() - 1];
    while (1) {
        asm clrwdt
    }
}
