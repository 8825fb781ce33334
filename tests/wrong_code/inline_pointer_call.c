/* A call through a function pointer inside an inline function: through a
   by-value or a reference parameter, a local copy, a table's element, in
   two expansions of one function and in an inline function that another
   one expands. The argument slots of each such call stayed with the
   pointer of the function's own body, which no expansion keeps, and the
   link failed. */
#include <system.h>

unsigned char res[64] @ 0x100;

typedef unsigned char u8;

u8 f(u8 a, u8 b) { return (u8)(a * 3 + b); }
u8 d(u8 a, u8 b) { return (u8)(a - b * 2); }
typedef u8 (*op)(u8, u8);
op table[2];
op held;
u8 k;

inline u8 through(op p, u8 a) { return p(a, 1); }
inline u8 by_reference(op &p, u8 a) { return p(a, 2); }
inline u8 copied(op p, u8 a)
{
    op q = p;
    return (u8)(q(a, 3) + 1);
}
inline u8 element(u8 n, u8 a) { return table[n & 1](a, 4); }
inline u8 twice(op p, u8 a) { return through(p, through(p, a)); }

void main(void)
{
    table[0] = f;
    table[1] = d;
    held = d;
    k = 1;
    res[0] = through(f, 5);
    res[1] = through(table[1], 9);
    res[2] = through(table[k], 11);
    res[3] = by_reference(held, 20);
    res[4] = copied(f, 2);
    res[5] = copied(held, 30);
    res[6] = element(0, 3);
    res[7] = element(k, 40);
    res[8] = twice(f, 1);
    res[9] = (u8)(through(d, 50) + through(f, 6));
    while (1) {
        asm clrwdt
    }
}
