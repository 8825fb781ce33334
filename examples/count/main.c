/* Counts the set bits of a table of bytes and keeps the total in `total`. */
unsigned char table[4] = {0x0F, 0x81, 0xFF, 0x00};
unsigned char total;

unsigned char bits_in(unsigned char v)
{
    unsigned char n = 0;
    while (v) {
        n += v & 1;
        v >>= 1;
    }
    return n;
}

void main(void)
{
    unsigned char i;
    total = 0;
    for (i = 0; i < 4; i++)
        total += bits_in(table[i]);
    for (;;)
        ;
}
