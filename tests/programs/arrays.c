/* Arrays of 8- and 16-bit elements read and written with variable and
   constant indexes, an index that is itself an array element, struct
   members and pointers. check: sum8 sum16 mid w nest tag s2 pv last wp */
unsigned char a8[6];
unsigned int a16[5];
struct rec {
    unsigned char tag;
    unsigned int val;
    unsigned char arr[3];
};
struct rec r;
struct rec *rp;
unsigned char *p;
unsigned char i;
unsigned char sum8;
unsigned int sum16;
unsigned char mid;
unsigned int w;
unsigned char nest;
unsigned char tag;
unsigned char s2;
unsigned char pv;
unsigned char last;
unsigned int wp;

void main(void)
{
    for (i = 0; i < 6; i++)
        a8[i] = i + 7;
    for (i = 0; i < 5; i++)
        a16[i] = 0x1FE + i;
    sum8 = 0;
    for (i = 0; i < 6; i++)
        sum8 += a8[i];
    sum16 = 0;
    for (i = 0; i < 5; i++)
        sum16 += a16[i];
    mid = a8[3];
    w = a16[4];
    a8[0] = 2;
    i = 0;
    nest = a8[a8[i]];
    r.tag = 5;
    r.val = 0x1234;
    r.arr[1] = 9;
    i = 2;
    r.arr[i] = 4;
    tag = r.tag;
    s2 = r.arr[1];
    s2 += r.arr[i];
    s2 += r.tag;
    p = &a8[2];
    pv = *p;
    p[1] = 50;
    last = a8[3];
    rp = &r;
    wp = rp->val;
}
