/* Pointer differences of 3- and 5-byte elements on every path: against an
   array itself and an element's address, as a condition, compared, scaled
   further, into a long and into a char, and of a pointer and itself.
   check: d1 d2 d3 d4 d5 d6 d7 d8 c1 c2 */
struct tri {
    unsigned char x;
    unsigned char y;
    unsigned char z;
};
struct penta {
    unsigned char b[5];
};
struct tri t[6];
struct penta f[4];
struct tri *tp;
struct tri *tq;
struct penta *fp;
int d1;
int d2;
int d3;
int d4;
long d5;
signed char d6;
int d7;
int d8;
unsigned char c1;
unsigned char c2;

void main(void)
{
    tp = &t[5];
    tq = &t[2];
    fp = &f[3];
    d1 = tp - t;
    d2 = &t[1] - tp;
    d3 = fp - f;
    d4 = (tp - tq) * 2;
    d5 = tq - tp;
    d6 = t - tp;
    d7 = tp - tp;
    d8 = &f[0] - fp;
    c1 = 0;
    if (tp - tq)
        c1 = 1;
    c2 = 0;
    if (tp - tq > 2)
        c2 = 2;
    if (tq - tp < -2)
        c2 = c2 + 1;
}
