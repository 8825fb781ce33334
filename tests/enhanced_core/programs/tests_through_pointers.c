/* Values of 8, 16 and 32 bits tested through pointers, with neighbours
   that are not zero (a test that read past its value would see them), and
   pointers themselves reached through an index and through a pointer. */
/* (a type name of its own, so that the host build can give it 32 bits) */
typedef unsigned long ulong;
unsigned char res[16] @ 0x120;
ulong lv[3];
unsigned int iv[3];
unsigned char cv[3];
unsigned char *pa[3];
ulong *lp;
unsigned int *ip;
unsigned char *cp;
unsigned char **pp;

void main(void)
{
    unsigned char j, k, n;
    lv[0] = 0x01000000;
    lv[1] = 0;
    lv[2] = 0x00000100;
    iv[0] = 0x0100;
    iv[1] = 0;
    iv[2] = 0x0001;
    cv[0] = 0;
    cv[1] = 0x80;
    cv[2] = 0;
    pa[0] = &cv[1];
    pa[1] = 0;
    pa[2] = &cv[2];
    for (j = 0; j < 3; j++) {
        lp = &lv[j];
        ip = &iv[j];
        cp = &cv[j];
        pp = &pa[j];
        k = 0;
        if (*lp)
            k = k + 1;
        if (*ip)
            k = k + 2;
        if (*cp)
            k = k + 4;
        if (!*lp)
            k = k + 8;
        if (*pp)
            k = k + 16;
        if (pa[j])
            k = k + 32;
        if (*lp && *ip)
            k = k + 64;
        if (*ip || *cp)
            k = k + 128;
        res[j] = k;
        n = 0;
        while (*ip) {
            *ip = *ip >> 1;
            n++;
        }
        res[j + 3] = n;
        n = 0;
        while (*lp) {
            *lp = *lp << 2;
            n++;
        }
        res[j + 6] = n;
    }
    cp = pa[0];
    res[9] = *cp;
    pp = &pa[2];
    **pp = 0x3C;
    res[10] = cv[2];
    (*pp)--;
    res[11] = **pp;
    res[12] = *pa[0];
    res[13] = lv[0];
    res[14] = iv[2];
    res[15] = 0xA5;
    while (1) {
        asm clrwdt
    }
}
