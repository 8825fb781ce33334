/* Values in the enhanced core's linear memory that lie across the 256-byte
   page boundary at 0x2100, reached through pointers: read, written, tested,
   compounded and stepped over. */
/* (a type name of its own, so that the host build can give it 32 bits) */
typedef unsigned long ulong;
unsigned char res[16] @ 0x120;
unsigned char buf[32] @ 0x20F0;

struct rec {
    unsigned char tag;
    ulong value;
    unsigned int count;
};

ulong *lp;
unsigned int *ip;
unsigned char *cp;
struct rec *rp;

void main(void)
{
    unsigned char i, c, k;
    ulong v;
    unsigned int w;
    cp = buf;
    for (i = 0; i < 32; i++) {
        c = i * 7 + 1;
        *cp = c;
        cp++;
    }
    lp = (ulong *)&buf[14];
    v = *lp;
    res[0] = v;
    res[1] = v >> 8;
    res[2] = v >> 16;
    res[3] = v >> 24;
    *lp = 0x11223344;
    res[4] = buf[15] + buf[16];
    ip = (unsigned int *)&buf[15];
    w = *ip;
    res[5] = w >> 8;
    k = 0;
    if (*ip)
        k = 1;
    buf[15] = 0;
    buf[16] = 0;
    if (*ip)
        k = k + 2;
    res[6] = k;
    *ip += 0x0101;
    res[7] = buf[16];
    rp = (struct rec *)&buf[12];
    v = rp->value;
    res[8] = v >> 24;
    rp->value = v + 0x01000001;
    res[9] = buf[16];
    w = rp->count;
    res[10] = w;
    res[11] = w >> 8;
    rp->count++;
    res[12] = buf[17];
    cp = &buf[13];
    c = 0;
    for (i = 0; i < 5; i++) {
        c = c + *cp;
        cp++;
    }
    res[13] = c;
    lp = (ulong *)&buf[13];
    k = 0;
    while (*lp) {
        *lp = *lp >> 4;
        k++;
    }
    res[14] = k;
    res[15] = buf[18];
    while (1) {
        asm clrwdt
    }
}
