/* Objects declared const through a typedef of a name that itself names
   another type (char, short, int and long name unsigned char, signed
   short, signed int and signed long) and through a typedef of such a
   typedef: globals and locals, read whole and in parts. The const lay on
   the inner name's own flag and the copy into the reader found no
   assignment for the two types, so nothing was stored: every read gave 0
   or what the register held before. */
#include <system.h>

unsigned char res[64] @ 0x100;

typedef char C;
typedef short H;
typedef int I;
typedef long L;
typedef unsigned U;
typedef I J;
typedef unsigned char u8;

const C gc = 'A';
const H gh = 0x1234;
const I gi = -9;
const L gl = 0x12345678;
const U gu = 0xBEEF;
const J gj = 0x2468;
const u8 gb = 7;
L plain = 0x11223344;

void put4(unsigned char at, unsigned long value)
{
    res[at] = value;
    res[at + 1] = value >> 8;
    res[at + 2] = value >> 16;
    res[at + 3] = value >> 24;
}

I twice(const I v) { return v * 2; }

void main(void)
{
    const C lc = 'Z';
    const L ll = 0x55667788;
    const J lj = -300;
    unsigned long r;
    res[0] = gc;
    res[1] = gh;
    res[2] = gh >> 8;
    res[3] = gi;
    res[4] = gi < 0;
    r = gl;
    put4(5, r);
    res[9] = gl >> 8;
    res[10] = gu >> 8;
    res[11] = gj;
    res[12] = gb;
    r = plain;
    put4(13, r);
    res[17] = lc;
    r = ll;
    put4(18, r);
    res[22] = lj;
    res[23] = lj >> 8;
    res[24] = twice(gi);
    res[25] = twice(lj) >> 8;
    res[26] = sizeof(gl);
    res[27] = gc + 1;
    while (1) {
        asm clrwdt
    }
}
