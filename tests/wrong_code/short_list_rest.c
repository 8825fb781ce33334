/* Locals given by brace lists shorter than their type: a structure, an
   array, a row of a two-dimensional array, an array of structures and a
   structure inside one, each in a function whose memory another function
   filled before. The members and elements the list leaves out are zero;
   they kept the bytes left in that memory. */
#include <system.h>

unsigned char res[64] @ 0x100;

typedef unsigned char u8;
typedef unsigned int u16;

struct in { u8 p; u16 q; };
struct out { u8 a; struct in inner; u8 z; };

void dirty(void)
{
    u8 fill[16];
    u8 i;
    for (i = 0; i < 16; i++)
        fill[i] = 0x55 + i;
    res[63] = fill[3] + fill[15];
}

void one_member(u8 x)
{
    struct in s = {x};
    res[0] = s.p;
    res[1] = (u8)s.q;
    res[2] = (u8)(s.q >> 8);
}

void nested(u8 x)
{
    struct out o = {x, {x}};
    res[3] = o.a;
    res[4] = o.inner.p;
    res[5] = (u8)o.inner.q;
    res[6] = (u8)(o.inner.q >> 8);
    res[7] = o.z;
}

void array(u8 x)
{
    u16 w[4] = {x, 5};
    res[8] = (u8)w[1];
    res[9] = (u8)w[2];
    res[10] = (u8)(w[3] >> 8);
}

void rows(u8 x)
{
    u8 m[2][3] = {{x}, {1, 2}};
    res[11] = m[0][0];
    res[12] = m[0][1];
    res[13] = m[0][2];
    res[14] = m[1][1];
    res[15] = m[1][2];
}

void structures(u8 x)
{
    struct in list[3] = {{x, 0x1234}, {2}};
    res[16] = (u8)list[0].q;
    res[17] = list[1].p;
    res[18] = (u8)(list[1].q >> 8);
    res[19] = list[2].p;
    res[20] = (u8)list[2].q;
}

void main(void)
{
    dirty();
    one_member(9);
    dirty();
    nested(9);
    dirty();
    array(9);
    dirty();
    rows(9);
    dirty();
    structures(9);
    while (1) {
        asm clrwdt
    }
}
