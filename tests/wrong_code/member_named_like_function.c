/* A member spelled like a function of the program is the member after '.'
   and '->': read, negated, as an arm of ?:, under a cast, assigned, and
   called when it is a function pointer; the bare name is still the
   function. The compilers took the member name for the function and
   refused each use ("'(' expected"). */
#include <system.h>

unsigned char res[64] @ 0x100;

typedef unsigned char u8;

u8 add1(u8 v) { return v + 1; }
int wide(void) { return 0x0102; }
u8 step(u8 v) { return v + 0x10; }

struct M {
    int wide;
    u8 (*step)(u8);
    u8 narrow;
};

struct M m = {0x1234, add1, 7};
struct M *p = &m;
int g2 = 0x55AA;
int r;

void main(void)
{
    r = -(1 ? g2 : m.wide);
    res[0] = r;
    res[1] = r >> 8;
    r = -(0 ? g2 : m.wide);
    res[2] = r;
    res[3] = r >> 8;
    r = m.wide;
    res[4] = r >> 8;
    r = -p->wide;
    res[5] = r;
    res[6] = (u8)(m.wide + 1);
    m.wide = 0x0F0E;
    res[7] = m.wide;
    p->wide = p->wide + wide();
    res[8] = m.wide;
    res[9] = m.wide >> 8;
    res[10] = m.step(5);
    res[11] = p->step(6);
    res[12] = step(7);
    m.step = step;
    res[13] = m.step(8);
    res[14] = wide();
    while (1) {
        asm clrwdt
    }
}
