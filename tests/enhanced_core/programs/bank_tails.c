/* Arrays of a bank's size or less that no bank has room for, on the
   PIC16F1823 (80 bytes in bank 0, 32 in bank 1, 16 of common RAM, which
   holds res): the smaller array lies across the two banks in linear
   memory, one of its elements on both sides of the boundary, reached by
   constant and variable indexes, through pointers and by a function. */
unsigned char res[16] @ 0x70;
unsigned char first[43];
unsigned int words[20];

unsigned int total(unsigned int *p, unsigned char n)
{
    unsigned int s;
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
    unsigned char i;
    unsigned int *wp;
    unsigned int w;
    for (i = 0; i < 43; i++)
        first[i] = i + 3;
    for (i = 0; i < 20; i++)
        words[i] = i * 0x101 + 0x1000;
    words[18] = 0xA55A;
    words[19] = words[18] + 1;
    wp = &words[17];
    *wp = *wp + 0x0202;
    wp++;
    w = *wp;
    res[0] = w;
    res[1] = w >> 8;
    w = total(words, 20);
    res[2] = w;
    res[3] = w >> 8;
    i = 15;
    w = words[i];
    res[4] = w;
    res[5] = w >> 8;
    w = words[17];
    res[6] = w;
    res[7] = w >> 8;
    res[8] = words[19] >> 8;
    res[9] = first[42];
    i = 7;
    res[10] = first[i] + first[i + 35];
    res[11] = words[i + 12];
    res[15] = 0x5A;
    while (1) {
        asm clrwdt
    }
}
