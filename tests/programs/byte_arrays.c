/* Byte arrays read and written with variable and constant indexes, an
   index that is itself an array element, a member array past the start
   of its struct, and a pointer into an array. check: sum mid nest s2 pv last a
   at2 at3 */
unsigned char a[6];
struct rec {
    unsigned char tag;
    unsigned char pad[2];
    unsigned char arr[3];
};
struct rec r;
unsigned char *p;
unsigned char i;
unsigned char sum;
unsigned char mid;
unsigned char nest;
unsigned char s2;
unsigned char pv;
unsigned char last;
unsigned char *q;
unsigned char at2;
unsigned char at3;

void main(void)
{
    for (i = 0; i < 6; i++)
        a[i] = i + 7;
    sum = 0;
    for (i = 0; i < 6; i++)
        sum += a[i];
    mid = a[3];
    a[0] = 4;
    i = 0;
    nest = a[a[i]];
    r.tag = 5;
    r.arr[1] = 9;
    i = 2;
    r.arr[i] = 4;
    s2 = r.arr[1];
    s2 += r.arr[i];
    s2 += r.tag;
    p = &a[1];
    pv = *p;
    p[2] = 50;
    last = a[3];
    q = &p[2];
    at2 = *q;
    i = 1;
    q = &r.arr[i];
    at3 = *q;
}
