/* Pointers that are themselves stored across the enhanced core's 256-byte
   page boundary at 0x2100 (pa[2] holds 0x20FF and 0x2100), read through
   an index and through a pointer, followed, tested and stepped. */
unsigned char res[16] @ 0x120;
unsigned char *pa[4] @ 0x20FB;
unsigned char buf[16] @ 0x2110;
unsigned char **pp;
unsigned char *cp;

void main(void)
{
    unsigned char i, j, c;
    for (i = 0; i < 16; i++)
        buf[i] = i * 11 + 3;
    for (j = 0; j < 4; j++)
        pa[j] = &buf[j * 3];
    j = 2;
    c = *pa[j];
    res[0] = c;
    cp = pa[j];
    res[1] = cp[1];
    res[2] = pa[j][2];
    pp = &pa[2];
    cp = *pp;
    res[3] = *cp;
    **pp = 0x5A;
    res[4] = buf[6];
    (*pp)++;
    res[5] = **pp;
    *pp += 2;
    res[6] = **pp;
    c = 0;
    if (*pp)
        c = 1;
    pa[2] = 0;
    if (*pp)
        c = c + 2;
    if (pa[j])
        c = c + 4;
    res[7] = c;
    pa[j] = &buf[12];
    res[8] = *pa[2];
    cp = *pp;
    res[9] = cp[3];
    while (1) {
        asm clrwdt
    }
}
