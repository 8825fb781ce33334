/* Sums as operands: a sum compared with a constant (promoted as C
   promotes it, so 200 + 100 is above 126), and sums of sums.
   check: c1 c2 c3 s3 s2 s4 w3 */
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
}
