/* Struct members, arrays of structs, pointers to structs and to pointers,
   two-dimensional arrays and addresses of elements and members, read,
   written and tested. check: x1 x2 x3 x4 x5 x6 x7 x8 x9 y1 y2 c1 c2
   z1 z2 */
struct S {
    unsigned char a;
    unsigned int w;
    unsigned char arr[3];
};
struct S s;
struct S sa[3];
struct S *ps[3];
struct S *p;
unsigned char m[3][4];
unsigned char t[5];
unsigned char *q;
unsigned char *rows[2];
unsigned char **pp;
unsigned char *r;
unsigned char i, j, k;
unsigned char x1, x2, x3, x4, x5, x6, x7, x8, x9;
unsigned int y1, y2;
unsigned char c1, c2;
unsigned char z1, z2;

void main(void)
{
    for (i = 0; i < 5; i++)
        t[i] = i + 20;
    k = 5;
    for (i = 0; i < 3; i++)
        for (j = 0; j < 4; j++) {
            m[i][j] = k;
            k += 3;
        }
    i = 2;
    j = 1;
    r = &t[i];
    x1 = *r;
    r = m[i];
    x2 = r[3];
    x3 = m[j][i];
    s.a = 11;
    r = &s.a;
    x4 = *r;
    sa[i].arr[j] = 33;
    sa[i].w = 0x2345;
    sa[1].a = 44;
    ps[0] = &sa[2];
    ps[1] = &sa[1];
    x5 = ps[j]->a;
    x6 = ps[0]->arr[1];
    p = &sa[2];
    y1 = p->w;
    p->w = 0x0102;
    y2 = sa[2].w;
    r = &p->arr[1];
    x7 = *r;
    q = t;
    x8 = q[i];
    rows[0] = t;
    rows[1] = &t[2];
    pp = rows;
    x9 = pp[j][i];
    z1 = (s).a;
    z2 = (p)->arr[1];
    c1 = 0;
    if (t[i])
        c1 = 1;
    c2 = 0;
    if (p->w)
        c2 = 2;
}
