/* Pointers to structures stepped by variable indexes, in sums, differences
   and their assignments, and a constant between two variables of a sum.
   check: a1 a2 a3 a4 a5 b1 b2 n1 n2 n3 n4 */
struct S {
    int a;
    unsigned char b;
};
struct S arr[5];
struct S *p;
struct S *q;
unsigned char i;
int n;
int a1;
int a2;
int a3;
int a4;
int a5;
unsigned char b1;
unsigned char b2;
unsigned char x;
unsigned char y;
unsigned char n1;
unsigned char n2;
int w;
int v;
int n3;
int n4;

void main(void)
{
    for (i = 0; i < 5; i++) {
        arr[i].a = 1000 + i;
        arr[i].b = 30 + i;
    }
    p = arr;
    i = 2;
    n = 3;
    q = p + i;
    a1 = q->a;
    q = i + p;
    b1 = q->b;
    q = p + n;
    a2 = q->a;
    q = q - i;
    a3 = q->a;
    q = p;
    q += n;
    a4 = q->a;
    q -= i;
    b2 = q->b;
    a5 = (p + n)->a;

    x = 40;
    y = 3;
    n1 = x - 16 + y;
    n2 = y + 16 - x;
    w = 500;
    v = -7;
    n3 = w - 16 + v;
    n4 = v - 16 + w;
}
