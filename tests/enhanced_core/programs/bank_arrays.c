/* Arrays larger than a bank's 80 bytes, placed by the linker: the enhanced
   core has them in linear memory, across banks and across the page at
   0x2100, reached by constant and variable indexes and through pointers. */
unsigned char res[16] @ 0x120;
unsigned int wide[100];
unsigned char bytes[120];
unsigned char after;

unsigned char sum(unsigned char *p, unsigned char n)
{
    unsigned char s;
    s = 0;
    while (n) {
        s = s + *p;
        p++;
        n--;
    }
    return s;
}

void main(void)
{
    unsigned char i, k;
    unsigned char local[90];
    unsigned int w;
    after = 0x5C;
    for (i = 0; i < 100; i++)
        wide[i] = i * 3 + 0x100;
    for (i = 0; i < 120; i++)
        bytes[i] = i + 1;
    for (i = 0; i < 90; i++)
        local[i] = 200 - i;
    w = wide[99];
    res[0] = w;
    res[1] = w >> 8;
    k = 45;
    w = wide[k];
    res[2] = w;
    res[3] = w >> 8;
    k = 87;
    w = wide[k] + wide[k + 1];
    res[4] = w;
    res[5] = w >> 8;
    res[6] = bytes[119];
    k = 80;
    res[7] = bytes[k];
    res[8] = sum(bytes, 120);
    res[9] = sum(&bytes[70], 20);
    res[10] = local[89];
    k = 85;
    res[11] = local[k];
    res[12] = sum(local, 90);
    res[13] = after;
    wide[k] += 0x0101;
    w = wide[85];
    res[14] = w >> 8;
    res[15] = 0xA5;
    while (1) {
        asm clrwdt
    }
}
