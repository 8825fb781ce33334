/* Arithmetic: the operators of C over 8- and 16-bit values. */
#if !defined(SDCC) && !defined(__SDCC)
#include <system.h>
#endif
/* Loads fixed operands through inputs(), then runs the operators one after another; uc and ic only
   keep the latest result. */
unsigned char ua, ub, uc;
signed char sa, sb;
int ia, ib, ic;
unsigned int wa, wb;

void inputs(void)
{
    ua = 200;
    ub = 7;
    sa = -100;
    sb = 9;
    ia = 1234;
    ib = -567;
    wa = 60000;
    wb = 301;
}

void main(void)
{
    inputs();
    uc = ua + ub;
    uc = ua - ub;
    /* The product 1400 is cut to its low byte, 120. */
    uc = ua * ub;
    uc = ua / ub;
    uc = ua % ub;
    uc = (ua & 0x3C) | (ub ^ 0x55);
    uc = ua << 2;
    uc = ua >> 3;
    sa = sa / sb;
    /* sa now holds -11, so the remainder is -3. */
    sb = sa % 4;
    ic = ia + ib;
    ic = ia - ib;
    ic = ia * ib;
    ic = ia / ib;
    ic = ia % ib;
    ic = ia >> 2;
    ic = ib << 3;
    wa = wa / wb;
    wb = wb * 7 + wa;
    wa = ~wa & (wb | 0x0F0F);
}
