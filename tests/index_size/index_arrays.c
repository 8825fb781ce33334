/* Arrays of 1-, 2-, 3- and 4-byte elements indexed by signed and unsigned
   chars and ints: read, written, and through a pointer into the middle of
   the array with a negative index. Without a hardware multiplier the
   element offset is a product the run-time library computes. */
#include <system.h>

unsigned char res[64] @ 0x100;

/* The host's 32-bit long is an attribute that arrays and pointers do not
   take: they name it through a typedef. */
typedef long wide;

struct Triple {
    unsigned char a, b, c;
};

unsigned char bytes[12] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
int words[6] = {-300, 200, -100, 1000, 30, -7};
wide longs[4] = {100000, -2, 70000, 5};
struct Triple triples[5];
struct Triple *tp;
unsigned char *bp;
int *wp;
wide *lp;

/* volatile: each index is read where it stands, not a known constant. */
volatile signed char sc;
volatile unsigned char uc;
volatile int si;
volatile unsigned int ui;
int w;
long l;

void main(void)
{
    unsigned char k;
    for (k = 0; k < 5; k++) {
        triples[k].a = k;
        triples[k].b = k + 10;
        triples[k].c = k + 20;
    }
    sc = 3;
    uc = 4;
    si = 5;
    ui = 2;
    res[0] = bytes[sc];
    res[1] = bytes[uc];
    res[2] = bytes[si];
    res[3] = bytes[ui];
    w = words[sc];
    res[4] = w;
    res[5] = w >> 8;
    w = words[uc];
    res[6] = w;
    res[7] = w >> 8;
    w = words[si];
    res[8] = w;
    res[9] = w >> 8;
    w = words[ui];
    res[10] = w;
    res[11] = w >> 8;
    l = longs[sc];
    res[12] = l;
    res[13] = l >> 8;
    res[14] = l >> 16;
    res[15] = l >> 24;
    l = longs[ui];
    res[16] = l;
    res[17] = l >> 24;
    l = longs[uc - 1];
    res[18] = l;
    res[19] = l >> 16;
    res[20] = triples[sc].b;
    res[21] = triples[uc].c;
    res[22] = triples[si - 1].a;
    res[23] = triples[ui].c;

    /* Written through each kind of index. */
    bytes[sc] = 40;
    bytes[uc] = 41;
    bytes[si] = 42;
    bytes[ui] = 43;
    words[sc] = -2000;
    words[uc] = 3000;
    longs[ui] = -70000;
    triples[sc].c = 99;
    triples[ui].a = 77;
    res[24] = bytes[3];
    res[25] = bytes[4];
    res[26] = bytes[5];
    res[27] = bytes[2];
    w = words[3];
    res[28] = w;
    res[29] = w >> 8;
    w = words[4];
    res[30] = w;
    res[31] = w >> 8;
    l = longs[2];
    res[32] = l;
    res[33] = l >> 8;
    res[34] = l >> 16;
    res[35] = l >> 24;
    res[36] = triples[3].c;
    res[37] = triples[2].a;

    /* Negative indexes through a pointer into the array. */
    sc = -2;
    si = -3;
    bp = &bytes[6];
    wp = &words[4];
    lp = &longs[3];
    tp = &triples[4];
    res[38] = bp[sc];
    res[39] = bp[si];
    w = wp[sc];
    res[40] = w;
    res[41] = w >> 8;
    w = wp[si];
    res[42] = w;
    res[43] = w >> 8;
    l = lp[sc];
    res[44] = l;
    res[45] = l >> 16;
    l = lp[si];
    res[46] = l;
    res[47] = l >> 16;
    res[48] = tp[sc].b;
    res[49] = tp[si].c;
    tp[sc].a = 55;
    res[50] = triples[2].a;

    /* An unsigned char index above 127 and an index that is a sum. */
    uc = 200;
    res[51] = (&bytes[0])[uc - 195];
    uc = 1;
    ui = 1;
    res[52] = triples[uc + ui].b;
    w = words[sc + 5];
    res[53] = w;
    res[54] = w >> 8;

    while (1) {
        asm clrwdt
    }
}
