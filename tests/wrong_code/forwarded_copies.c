/* Values that pass through a temporary or a local on their way to a
   variable: an operator routine's result read straight from its return
   variable into globals and locals (a product, a quotient, a remainder,
   one call's result beside another's), and a shift by a constant done in
   the target itself, also where the target is the shifted value, where
   it is read in the same expression, right after a read of its old value
   through a pointer, and before a call that reads the target. */
#include <system.h>

unsigned char res[64] @ 0x100;

typedef unsigned char u8;
typedef unsigned int u16;
typedef unsigned long u32;

u32 la, lb, lc;
long sa, sb, sc;
u16 wa, wb, wc;
u8 ca, cc;
u16 *wp;

u8 low_of(u16 x) { return (u8)x + (u8)wc; }

void inputs(void)
{
    la = 3000000000ul;
    lb = 65537;
    sa = 123456;
    sb = -789;
    wa = 60000;
    wb = 301;
    ca = 200;
    wp = &wc;
}

void main(void)
{
    u32 l;
    u16 w;
    u8 c;
    inputs();
    lc = la * lb;
    res[0] = (u8)lc; res[1] = (u8)(lc >> 8); res[2] = (u8)(lc >> 16); res[3] = (u8)(lc >> 24);
    l = la / lb;
    lc = la % lb;
    res[4] = (u8)l; res[5] = (u8)(l >> 8); res[6] = (u8)lc; res[7] = (u8)(lc >> 8);
    sc = sa / sb + sa % sb;
    res[8] = (u8)sc; res[9] = (u8)(sc >> 8); res[10] = (u8)(sc >> 16); res[11] = (u8)(sc >> 24);
    wc = wa / wb;
    w = wa % wb;
    res[12] = (u8)wc; res[13] = (u8)(wc >> 8); res[14] = (u8)w; res[15] = (u8)(w >> 8);
    sc = sb >> 3;
    res[16] = (u8)sc; res[17] = (u8)(sc >> 8); res[18] = (u8)(sc >> 16); res[19] = (u8)(sc >> 24);
    lc = la << 4;
    lc = lc >> 5;
    res[20] = (u8)lc; res[21] = (u8)(lc >> 8); res[22] = (u8)(lc >> 16); res[23] = (u8)(lc >> 24);
    lc = (la ^ lb) | (lc << 4);
    res[24] = (u8)lc; res[25] = (u8)(lc >> 8); res[26] = (u8)(lc >> 16); res[27] = (u8)(lc >> 24);
    w = *wp;
    wc = wa >> 2;
    res[28] = (u8)w; res[29] = (u8)(w >> 8); res[30] = (u8)wc; res[31] = (u8)(wc >> 8);
    wc = wb << 3;
    c = low_of(wc);
    res[32] = c; res[33] = (u8)wc; res[34] = (u8)(wc >> 8);
    cc = ca << 2;
    c = ca >> 3;
    res[35] = cc; res[36] = c;
    w = wa * wb;
    wc = w * 7 + wa;
    res[37] = (u8)wc; res[38] = (u8)(wc >> 8);
    while (1) {
        asm clrwdt
    }
}
