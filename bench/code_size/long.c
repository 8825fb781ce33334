/* Long arithmetic: 32-bit signed and unsigned operators. */
#if !defined(SDCC) && !defined(__SDCC)
#include <system.h>
#endif
/* Applies 32-bit operators to operands set by inputs(), then adjusts uc after two comparisons. */
long la, lb, lc;
unsigned long ua, ub, uc;

void inputs(void)
{
    la = 123456;
    lb = -789;
    ua = 3000000000;
    ub = 65537;
}

void main(void)
{
    inputs();
    lc = la + lb;
    lc = la - lb;
    lc = la * lb;
    lc = la / lb;
    lc = la % lb;
    lc = lb >> 3;
    uc = ua / ub;
    uc = ua % ub;
    /* The shifted uc is the remainder just stored, 43825. */
    uc = (ua ^ ub) | (uc << 4);
    if (ua > ub)
        uc = uc + 1;
    if (la < lb)
        uc = uc - 1;
}
