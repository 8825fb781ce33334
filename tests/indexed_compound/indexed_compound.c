/* Every compound assignment on array elements at a variable index: 8-bit,
   16-bit and signed elements, the value a variable, a constant or another
   element. res collects each element after its step. */
unsigned char res[16] @ 0x120;
unsigned char a[3] = {3, 4, 5}, i = 1, x = 7;
unsigned int w[3] = {300, 1000, 7}, y = 3;
signed char s[2] = {-5, 9};
unsigned char k;

void main(void)
{
    a[i] *= x;
    res[0] = a[1];
    a[i] /= 2;
    res[1] = a[1];
    a[i] %= 5;
    res[2] = a[1];
    a[i] += x;
    res[3] = a[1];
    a[i] -= 20;
    res[4] = a[1];
    a[i] <<= 2;
    res[5] = a[1];
    a[i] >>= 1;
    res[6] = a[1];
    a[i] &= 0x5C;
    res[7] = a[1];
    a[i] |= x;
    res[8] = a[1];
    a[i] ^= 0xFF;
    res[9] = a[1];
    w[i] *= y;
    res[10] = w[1];
    res[11] = w[1] >> 8;
    w[i] /= x;
    res[12] = w[1];
    k = 1;
    s[k] *= s[0];
    res[13] = s[1];
    s[k] /= 4;
    res[14] = s[1];
    a[i + 1] *= a[i - 1];
    res[15] = a[2];
    while (1)
        ;
}
