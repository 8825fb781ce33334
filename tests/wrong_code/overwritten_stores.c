/* Stores that a later store replaces, values read back from where they
   were just stored, and jumps folded into the branch before them: a
   global stored twice where a pointer reads the first value between, or
   a call, or only one arm of a condition stores again; a sum whose flags
   decide the condition right after; a value stored, read back and passed
   on in the same expression; an element of an array compared and
   replaced; a loop whose body is too long for a branch over it to reach
   the end (and one that is short); in-place steps of a long counter whose
   carry runs on; a local shifted in place and read after; a value that
   assembly hands over in W to a function it calls. */
#include <system.h>

unsigned char res[64] @ 0x100;

typedef unsigned char u8;
typedef unsigned int u16;
typedef unsigned long u32;

u8 ga, gb, gc, gd;
u16 wa, wb, wc;
u32 la, lc;
u8 buf[8];
u8 *bp;
u8 got;

u8 twice(void) { return (u8)(gc + gc); }

void takes_w(void)
{
#ifdef _HALCYRA
    asm {
        movwf _got
    }
#endif
}

void inputs(void)
{
    ga = 200;
    gb = 77;
    wa = 0x8001;
    wb = 0x7FFF;
    la = 0x00FFFFFFul;
    bp = &gc;
    for (gd = 0; gd < 8; ++gd) buf[gd] = (u8)(gd * 9);
}

void main(void)
{
    u8 i, n, c;
    u16 sum;
    inputs();

    gc = ga + gb;
    c = *bp;
    gc = ga - gb;
    res[0] = c;
    res[1] = gc;

    gc = ga ^ gb;
    n = twice();
    gc = 5;
    res[2] = n;
    res[3] = gc;

    gc = ga & 0x0F;
    if (gb > 50) gc = gb;
    res[4] = gc;
    gc = ga | 1;
    if (gb > 100) gc = gb;
    res[5] = gc;

    wc = wa + wb;
    if (wc == 0) res[6] = 1; else res[6] = 2;
    c = ga + gb;
    if (c) res[7] = c; else res[7] = 3;
    gd = ga - 200;
    if (gd == 0) res[8] = 4; else res[8] = 5;
    res[9] = (gc = ga ^ gb) | (u8)(gc >> 4);

    for (i = 0; i < 8; ++i) {
        if (buf[i] > 20) buf[i] = buf[i] - 20;
    }
    for (i = 0; i < 8; ++i) res[10 + i] = buf[i];

    n = 0;
    for (i = 0; i < 3; ++i) {
        la = la * 3 + i;
        lc = la / 7 + la % 5;
        wc = wa / (wb + i) + wb * i;
        n += (u8)lc ^ (u8)(lc >> 8) ^ (u8)(lc >> 16) ^ (u8)wc ^ (u8)(wc >> 8);
        gc = gc * 3 + n;
        gd = gd - gc;
    }
    res[18] = n; res[19] = gc; res[20] = gd;
    res[21] = (u8)la; res[22] = (u8)(la >> 8); res[23] = (u8)(la >> 16); res[24] = (u8)(la >> 24);
    res[25] = (u8)lc; res[26] = (u8)(lc >> 8); res[27] = (u8)wc; res[28] = (u8)(wc >> 8);

    i = 0;
    do {
        ++i;
    } while (i != 9);
    res[29] = i;

    la = 0x00FFFFFFul;
    la = la + 1;
    res[30] = (u8)la; res[31] = (u8)(la >> 8); res[32] = (u8)(la >> 16); res[33] = (u8)(la >> 24);
    if (ga > gb) la = la - 1;
    res[34] = (u8)la; res[35] = (u8)(la >> 8); res[36] = (u8)(la >> 16); res[37] = (u8)(la >> 24);

    sum = wa;
    n = 0;
    while (sum) {
        sum = sum >> 1;
        ++n;
    }
    res[38] = n;
    res[39] = (u8)(ga >> 3);

    gc = 0x5A;
#ifdef _HALCYRA
    asm {
        movf _gc, 0
        call takes_w
    }
#else
    got = gc;
#endif
    gc = 7;
    res[40] = got;
    res[41] = gc;
    while (1) {
        asm clrwdt
    }
}
