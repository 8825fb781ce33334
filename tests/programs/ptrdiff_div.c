/* Differences of pointers to 3-byte structs divide the byte difference by
   three, in both directions and from an element to itself.
   check: d1 d2 d3 d4 */
struct tri {
    unsigned char x;
    unsigned char y;
    unsigned char z;
};
struct tri t[5];
struct tri *tp;
struct tri *tq;
int d1;
int d2;
int d3;
int d4;

void main(void)
{
    tp = &t[4];
    tq = &t[1];
    d1 = tp - tq;
    d2 = tq - tp;
    tq = t;
    d3 = tp - tq;
    tp = tq;
    d4 = tp - tq;
}
