/* Pointer differences count elements, of 2- and 4-byte elements (a right
   shift), in both directions and as a condition; an index taken off a
   pointer to wide elements with '-' and '-=', and added back with '+='.
   check: d1 d2 d3 d4 v1 v2 v3 v4 c1 c2 */
struct quad {
    unsigned int lo;
    unsigned int hi;
};
int a[6];
struct quad l[4];
int *p;
int *q;
struct quad *lp;
struct quad *lq;
unsigned char i;
int d1;
int d2;
int d3;
int d4;
int v1;
int v2;
unsigned int v3;
int v4;
unsigned char c1;
unsigned char c2;

void main(void)
{
    for (i = 0; i < 6; i++)
        a[i] = i * 10 + 1;
    for (i = 0; i < 4; i++) {
        l[i].lo = i + 1000;
        l[i].hi = i + 2000;
    }
    p = &a[5];
    q = &a[1];
    d1 = p - q;
    d2 = q - p;
    lp = &l[3];
    lq = l;
    d3 = lp - lq;
    d4 = lq - lp;
    i = 3;
    q = p - i;
    v1 = *q;
    p -= i;
    p -= 1;
    v2 = *p;
    p += i;
    v4 = *p;
    p -= i;
    lq = lp - 2;
    v3 = lq->hi;
    c1 = 1;
    if (p - q)
        c1 = 2;
    q = p;
    c2 = 1;
    if (p - q)
        c2 = 2;
}
