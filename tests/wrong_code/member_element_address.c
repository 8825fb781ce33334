/* The address of a member's element, itself indexed: (&p->c[0])[2] is
   p->c[2], whatever the member's offset, the index forms (constant or
   variable, inside or outside) and whether it is read or written. */
#include <system.h>

unsigned char res[64] @ 0x100;

struct In { char x; unsigned char d[3]; };
struct S { char a; char b; unsigned char c[6]; int w[3]; struct In in; };

struct S s;
struct S t[2];
struct S *p;
struct S *q;

void main(void)
{
    unsigned char i, k, n;
    unsigned char *e;
    int v;
    p = &s;
    q = &t[1];
    for (n = 0; n < 6; n++) {
        s.c[n] = 10 + n;
        t[1].c[n] = 30 + n;
    }
    s.a = 1;
    s.b = 2;
    s.w[0] = 1000;
    s.w[1] = -2000;
    s.w[2] = 3000;
    s.in.d[0] = 50;
    s.in.d[1] = 51;
    s.in.d[2] = 52;
    i = 2;
    k = 1;
    res[0] = (&p->c[0])[2];
    res[1] = (&p->c[1])[1];
    res[2] = (&p->c[0])[i];
    res[3] = (&p->c[i])[1];
    res[4] = (&p->c[k])[i];
    res[5] = (&s.c[i])[1];
    res[6] = (&s.c[1])[k];
    /* b is one char and c follows it, so index 2 from b lands on c[1], which holds 11; reordering
       S changes this result. */
    res[7] = (&p->b)[2];
    res[8] = (&q->c[2])[3];
    res[9] = (&q->c[k])[i];
    res[10] = (&p->in.d[0])[2];
    res[11] = (&p->in.d[k])[1];
    /* This and the next two forms all reach w[2], 3000 or 0x0BB8, so each byte pair is 0xB8 then
       0x0B; the index scales by the size of an int. */
    v = (&p->w[0])[2];
    res[12] = v;
    res[13] = v >> 8;
    v = (&p->w[k])[1];
    res[14] = v;
    res[15] = v >> 8;
    v = (&p->w[1])[k];
    res[16] = v;
    res[17] = v >> 8;
    res[18] = (p->c + 1)[2];
    res[19] = (p->c)[i];
    (&p->c[1])[2] = 71;
    res[20] = s.c[3];
    (&p->c[0])[i] = 72;
    res[21] = s.c[2];
    (&p->c[i])[k] = 73;
    res[22] = s.c[3];
    (&q->c[1])[3] = 74;
    res[23] = t[1].c[4];
    (&p->w[1])[1] = -1234;
    res[24] = s.w[2];
    res[25] = s.w[2] >> 8;
    (&p->in.d[1])[k] = 75;
    res[26] = s.in.d[2];
    (&p->c[2])[1] += 5;
    res[27] = s.c[3];
    (&p->c[k])[i] ^= 0x0F;
    /* k + i is 3, so the 78 (0x4E) left by the += becomes 0x41, 65. */
    res[28] = s.c[3];
    e = &(&p->c[1])[2];
    res[29] = *e;
    if ((&p->c[1])[1] == 72)
        res[30] = 1;
    /* Both terms read c[2], 72 by now, giving 144. */
    res[31] = (&p->c[0])[i] + (&p->c[1])[k];
    /* The neighbours still hold 1, 2, 10, 11, 14 and 15 unless a store above used a wrong offset. */
    res[32] = s.a;
    res[33] = s.b;
    res[34] = s.c[0];
    res[35] = s.c[1];
    res[36] = s.c[4];
    res[37] = s.c[5];
    res[38] = t[1].c[0];
    /* Nothing writes t[0], so the 74 stored through q must not appear here. */
    res[39] = t[0].c[4];
    while (1) {
        asm clrwdt
    }
}
