/* A member read straight off a struct a function returns, mk(x).b: the
   call's code was dropped and the member was read out of a temporary
   nothing wrote. Structs of two, three and four members of different
   widths, each member, in a sum, and two calls in one expression. */
#include <system.h>

unsigned char res[64] @ 0x100;

typedef unsigned char u8;
typedef unsigned int u16;
typedef unsigned long u32;

struct two { u8 a; u8 b; };
struct three { u8 a; u16 b; u8 c; };
struct four { u16 a; u8 b; u32 c; u8 d; };

struct two mk2(u8 x) { struct two t; t.a = x; t.b = x + 1; return t; }
struct three mk3(u8 x) { struct three t; t.a = x; t.b = 0x1200 + x; t.c = x + 2; return t; }
struct four mk4(u8 x)
{
    struct four t;
    t.a = 0x3400 + x;
    t.b = x + 3;
    t.c = 0x56780000 + x;
    t.d = x + 4;
    return t;
}

void main(void)
{
    u8 v = 10;
    u16 w;
    u32 l;
    res[0] = mk2(v).a;
    res[1] = mk2(v).b;
    res[2] = mk2(v).b + 1;
    res[3] = mk3(v).a;
    w = mk3(v).b;
    res[4] = (u8)(w >> 8);
    res[5] = (u8)w;
    res[6] = mk3(v).c;
    w = mk3(v).b + 1;
    res[7] = (u8)(w >> 8);
    res[8] = (u8)w;
    w = mk4(v).a;
    res[9] = (u8)(w >> 8);
    res[10] = (u8)w;
    res[11] = mk4(v).b;
    l = mk4(v).c;
    res[12] = (u8)(l >> 24);
    res[13] = (u8)(l >> 16);
    res[14] = (u8)(l >> 8);
    res[15] = (u8)l;
    res[16] = mk4(v).d;
    res[17] = mk4(v).d + 1;
    res[18] = mk2(v).a + mk2(v + 5).b;
    while (1) {
        asm clrwdt
    }
}
