/* Switch and comparisons: a switch over a byte, signed and unsigned
   comparisons of several widths. */
#if !defined(SDCC) && !defined(__SDCC)
#include <system.h>
#endif
/* Steps a small state machine through a switch, then records the outcome of each comparison as one
   bit in flags. */
unsigned char state, out;
int sv;
unsigned int uv;
unsigned char flags;

unsigned char step(unsigned char s)
{
    switch (s) {
    case 0: return 3;
    case 1: return 7;
    case 2: return 1;
    case 3: return 0;
    case 7: return 2;
    default: return 5;
    }
}

void inputs(void)
{
    sv = -300;
    uv = 40000;
}

void main(void)
{
    unsigned char i;
    inputs();
    state = 0;
    /* The states alternate 3, 0, 3, 0, 3, 0, so six steps end at 0. */
    for (i = 0; i < 6; i++)
        state = step(state);
    out = state;
    flags = 0;
    if (sv < 0)
        flags |= 1;
    if (sv >= -300)
        flags |= 2;
    if (uv > 39999)
        flags |= 4;
    if (uv <= 100)
        flags |= 8;
    if (sv != -301 && out == 5)
        flags |= 16;
    /* The left side already holds, and flags ends as 1 + 2 + 4 + 32 = 39. */
    if (state < 2 || uv == 40000)
        flags |= 32;
}
