/* A pointer to function pointers is a data pointer: it is stored whole,
   stepped by one pointer a step, and an element it reaches, at a variable
   or a constant index, is read, written and called through, also when the
   pointer is a parameter, a structure's member, initialised, or reached
   through a pointer of its own. The table lies above the first 256 bytes, so
   the pointer's high byte counts. */
#include <system.h>

unsigned char res[64] @ 0x100;

typedef unsigned char u8;

u8 f(u8 a, u8 b) { return (u8)(a * 3 + b); }
u8 d(u8 a, u8 b) { return (u8)(a - b * 2); }
u8 e(u8 a, u8 b) { return (u8)(a ^ b); }
typedef u8 (*op)(u8, u8);
op table[3] @ 0x1A0;
op *tp;
op *tq;
op *gp = table;
struct holder { u8 n; op *p; } h;
op one;
u8 i;

u8 run(op *q, u8 k, u8 a) { return q[k](a, 2); }
u8 first(op *q) { return (*q)(30, 4); }

void main(void)
{
    table[0] = f;
    table[1] = d;
    table[2] = e;
    tp = table;
    i = 1;
    res[0] = tp[i](5, 1);
    i = 2;
    res[1] = tp[i](9, 3);
    i = 0;
    res[2] = tp[i](4, 4);
    res[3] = tp[2](7, 1);
    res[4] = (*tp)(6, 2);
    one = tp[i + 1];
    res[5] = one(8, 3);
    tp = &table[1];
    res[6] = tp[i](10, 2);
    res[7] = tp[1](10, 2);
    tp++;
    res[8] = (*tp)(12, 5);
    tp[0] = f;
    res[9] = table[2](3, 3);
    tq = tp;
    res[10] = tq[i](2, 2);
    res[11] = run(table, 1, 20);
    i = 2;
    res[12] = run(table, i, 21);
    res[13] = first(table);
    res[14] = first(&table[1]);
    tp = table;
    i = 1;
    tp[i] = e;
    res[15] = table[1](6, 5);
    res[16] = (u8)(tp == table);
    res[17] = (u8)(tq != table);
    res[18] = gp[i](5, 1);
    h.p = table;
    res[19] = h.p[i](9, 3);
    op *lp = &table[2];
    res[20] = lp[0](15, 6);
    op **pp = &gp;
    res[21] = (*pp)[0](2, 2);
    while (1) {
        asm clrwdt
    }
}
