/* A const object passed to a const reference parameter: it is an l-value
   and the reference binds to it, where the call was refused with "const
   operand 'c' can't be used as l-value". Global and local const objects of
   a typedef and of a plain type, a non-const variable beside them, whose
   value still comes back through a plain reference, and an inline callee. */
#include <system.h>

unsigned char res[64] @ 0x100;

typedef unsigned char u8;
typedef unsigned int u16;

const u8 c = 3;
const unsigned int cw = 0x1234;
u8 plain = 8;

u8 twice(const u8 &r) { return r + r; }
unsigned int wide(const unsigned int &r) { return r + 1; }
inline u8 inlined(const u8 &r) { return r + 2; }
void step(u8 &r) { r = r + 1; }

void main(void)
{
    const u8 local = 7;
    u16 w;
    res[0] = twice(c);
    res[1] = twice(local);
    res[2] = twice(plain);
    w = wide(cw);
    res[3] = (u8)(w >> 8);
    res[4] = (u8)w;
    res[5] = inlined(c);
    res[6] = c;
    res[7] = local;
    step(plain);
    res[8] = plain;
    while (1) {
        asm clrwdt
    }
}
