/* Bit variables and single bits of bytes: set, cleared, tested and
   copied. */
unsigned char res[16] @ 0x100;

bit ready;
bit busy;
unsigned char flags;
unsigned int word;

void main(void)
{
    unsigned char n, i;
    ready = 1;
    busy = 0;
    flags = 0x81;
    /* 0x81 becomes 0x89 here and 0x09 once bit 7 is cleared. */
    flags.3 = 1;
    flags.7 = 0;
    res[0] = flags;
    res[1] = ready;
    if (busy)
        res[2] = 1;
    else
        res[2] = 2;
    n = 0;
    for (i = 0; i < 8; i++) {
        if (flags.0)
            n = n + 1;
        /* Each shift brings the next bit to position 0; eight passes count 2 set bits and leave
           flags zero. */
        flags = flags >> 1;
    }
    res[3] = n;
    busy = ready;
    res[4] = busy;
    word = 0x8001;
    /* 0x8001 ends as 0x0201 after both bit writes. */
    word.9 = 1;
    word.15 = 0;
    res[5] = word >> 8;
    res[6] = word.0;
    if (word.9 && ready)
        res[7] = 0x55;
    flags = 0xF0;
    res[8] = flags.4;
    res[9] = flags.2;
    while (1) {
        asm clrwdt
    }
}
