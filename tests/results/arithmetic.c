/* 8, 16 and 32-bit arithmetic: sums, differences, logic and shifts, each
   intermediate in a variable of its own width. */
unsigned char res[16] @ 0x100;

unsigned char b1, b2, b3;
unsigned int w1, w2, w3;
int s1, s2;
unsigned long l1, l2, l3;
long sl;

void main(void)
{
    b1 = 200;
    b2 = 100;
    /* 300 does not fit eight bits, so 44 is stored; the reverse difference, -100, becomes 156. */
    b3 = b1 + b2;
    res[0] = b3;
    b3 = b2 - b1;
    res[1] = b3;
    b3 = (b1 & 0xF0) | (b2 ^ 0x0F);
    res[2] = b3;
    b3 = b1 >> 3;
    res[3] = b3;

    w1 = 40000;
    w2 = 30000;
    w3 = w1 + w2;
    res[4] = w3;
    res[5] = w3 >> 8;
    w3 = w2 - w1;
    /* The difference wraps to 0xD8F0 and the shift drops its top bits, leaving 0x63C0. */
    w3 = w3 << 2;
    res[6] = w3;
    res[7] = w3 >> 8;

    s1 = -1234;
    s2 = 567;
    s1 = s1 + s2;
    /* -667 becomes 0xFD65, so both bytes can be stored unsigned. */
    w3 = s1;
    res[8] = w3;
    res[9] = w3 >> 8;

    l1 = 0x12345678;
    l2 = 0x0FEDCBA9;
    l3 = l1 + l2;
    res[10] = l3;
    res[11] = l3 >> 24;
    l3 = l1 - l2;
    l3 = l3 ^ 0xFFFF0000;
    res[12] = l3 >> 8;
    res[13] = l3 >> 16;
    sl = -100000;
    sl = sl - 1;
    /* -100001 is 0xFFFE795F, giving 0x5F and 0xFE. */
    l3 = sl;
    res[14] = l3;
    res[15] = l3 >> 16;
    while (1) {
        asm clrwdt
    }
}
