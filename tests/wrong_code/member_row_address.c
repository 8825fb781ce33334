/* Rows of arrays of two and three dimensions that are members of a
   structure, s.m[1] and p->m[i] (and t[1][0] of t[2][2][3]), as pointers:
   they are the address of the row's first element, like a row of an array
   of their own (they were refused as a char that can't be a pointer). And
   the address of an element or a member of a structure member, &s.in.d[2]
   and &p->in.k. */
#include <system.h>

unsigned char res[64] @ 0x100;

struct In {
    unsigned char k;
    unsigned char d[4];
};
struct S {
    unsigned char x;
    struct In in;
    unsigned char m[3][2];
    unsigned char t[2][2][3];
    int w[2][2];
};

struct S s;
struct S far_s @ 0x1A0;

void put(unsigned char *p, unsigned char v) { *p = v; }
unsigned char get(unsigned char *p) { return p[1]; }

void fill(struct S *q, unsigned char base)
{
    unsigned char *p;
    unsigned char i, j;
    int *w;
    for (i = 0; i < 3; i++)
        for (j = 0; j < 2; j++) q->m[i][j] = base + i * 2 + j;
    for (i = 0; i < 2; i++)
        for (j = 0; j < 6; j++) q->t[i][j / 3][j % 3] = base + 10 + i * 6 + j;
    p = q->m[1];
    p[1] = base + 20;
    i = 2;
    p = q->m[i];
    *p = base + 21;
    put(q->m[0], base + 22);
    p = q->t[1][0];
    p[2] = base + 23;
    j = 1;
    p = q->t[i - 1][j];
    p[1] = base + 24;
    w = q->w[1];
    w[1] = -300;
    put(&q->in.d[2], base + 25);
    put(&q->in.k, base + 26);
    put(&q->in.d[i], base + 27);
}

void main(void)
{
    unsigned char *p;
    unsigned char k;
    fill(&s, 10);
    fill(&far_s, 100);
    for (k = 0; k < 6; k++) res[k] = s.m[k / 2][k % 2];
    for (k = 0; k < 12; k++) res[6 + k] = s.t[k / 6][k / 3 % 2][k % 3];
    res[18] = s.w[1][1];
    res[19] = s.w[1][1] >> 8;
    res[20] = s.in.k;
    res[21] = s.in.d[2];
    p = s.m[2];
    res[22] = p[1];
    res[23] = get(s.m[1]);
    res[24] = *far_s.m[2];
    res[25] = get(far_s.t[1][1]);
    p = far_s.in.d;
    res[26] = p[2];
    put(&s.in.d[3], 44);
    put(&s.in.k, 45);
    res[27] = s.in.d[3];
    res[28] = s.in.k;
    p = s.m[k - 11];
    res[29] = *p;
    res[30] = far_s.m[1][1];
    while (1) {
        asm clrwdt
    }
}
