/* Sums as operands: a sum compared with a constant (promoted as C
   promotes it, so 200 + 100 is above 126), sums of sums, and a pointer sum
   indexed.
   check: c1 c2 c3 s3 s2 s4 w3 pi pw */
unsigned char a;
unsigned char b;
unsigned char c1;
unsigned char c2;
unsigned char c3;
unsigned char v;
unsigned char w;
unsigned char z;
unsigned char s3;
unsigned char s2;
unsigned char s4;
unsigned int w3;
unsigned char arr[6];
unsigned int warr[4];
unsigned char *p;
unsigned int *wp;
unsigned char i;
unsigned char pi;
unsigned int pw;

void main(void)
{
    a = 100;
    b = 27;
    if (a + b > 126)
        c1 = 1;
    b = 26;
    if (a + b > 126)
        c2 = 1;
    a = 200;
    b = 100;
    if (a + b > 126)
        c3 = 1;
    v = 3;
    w = 40;
    z = 200;
    s3 = v + w + z;
    s2 = 2 + (v + 1);
    s4 = (v + w) - (z + 1);
    w3 = v + w + z + z;
    for (i = 0; i < 6; i++)
        arr[i] = i * 3 + 1;
    for (i = 0; i < 4; i++)
        warr[i] = i * 300 + 7;
    p = arr;
    wp = warr;
    i = 2;
    pi = (p + 1)[i];
    pw = (wp + 1)[i];
}
