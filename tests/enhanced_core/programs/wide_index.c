/* With a two-byte index (-idx 2) an array in linear memory may be longer
   than 256 bytes: elements past that are reached by variable and constant
   indexes and through a pointer. */
/* (a type name of its own, so that the host build can give it 32 bits) */
typedef unsigned long ulong;
unsigned char res[16] @ 0x120;
unsigned int table[150];
ulong longs[30];

void main(void)
{
    unsigned int i;
    unsigned int *p;
    unsigned int w;
    ulong v;
    for (i = 0; i < 150; i++)
        table[i] = i * 3 + 7;
    for (i = 0; i < 30; i++)
        longs[i] = i * 0x01010101;
    w = table[149];
    res[0] = w;
    res[1] = w >> 8;
    i = 140;
    w = table[i];
    res[2] = w;
    res[3] = w >> 8;
    p = &table[130];
    p += 5;
    w = *p;
    res[4] = w;
    res[5] = w >> 8;
    table[i] += 0x0100;
    w = table[140];
    res[6] = w >> 8;
    i = 29;
    v = longs[i];
    res[7] = v >> 24;
    res[8] = longs[17];
    w = 0;
    for (i = 0; i < 150; i++)
        w = w + table[i];
    res[9] = w;
    res[10] = w >> 8;
    res[15] = 0xA5;
    while (1) {
        asm clrwdt
    }
}
