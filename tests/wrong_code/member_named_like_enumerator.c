/* A member, a tag and a label have name spaces of their own: each may be
   spelled like an enumerator of the file, and the compilers refused every
   such name. After '.' and '->' the name is the member's; the bare name
   elsewhere is still the enumerator, sizeof's too. Members of each width,
   an array member, a nested structure, a union, a pointer, (*p).m, a
   member passed and returned, function pointer members called, tags of a
   struct, a union and an enum, an enumerator spelled like its enum's tag,
   and labels. */
#include <system.h>

unsigned char res[64] @ 0x100;

typedef unsigned char u8;

enum Colour { Red = 3, Green = 5, Blue = 9 };

struct Inner { u8 Green; unsigned int Blue; };
struct Outer { u8 Red; struct Inner Green; u8 Blue[3]; long Wide; };
union Split { unsigned int Red; u8 Green[2]; };
struct Red { u8 x; u8 pad[5]; };
union Green { u8 y; };
enum Blue { Cyan = 20, Magenta };
enum Shade { Shade = 30, Dark };
struct Ops { unsigned char (*Red)(unsigned char); unsigned char (*Green)(unsigned char v); };

struct Outer o, arr[2];
struct Outer *p;
union Split sp;
struct Red tr;
union Green tg;
enum Blue tb;
enum Shade ts;
struct Ops ops, *opp;

enum { Wide = 40 };

u8 sum(struct Outer *q) { return q->Red + q->Green.Green + q->Blue[2] + Red; }
struct Inner *inner(struct Outer *q) { return &q->Green; }
u8 twice(u8 v) { return v + v; }
u8 third(u8 v) { return v / 3; }

void main(void)
{
    u8 i, k;
    struct Inner *ip;
    o.Red = 7;
    o.Green.Green = 11;
    o.Green.Blue = 300;
    o.Blue[0] = Red;
    o.Blue[1] = Green;
    o.Blue[2] = Blue;
    o.Wide = 0x12345678;
    p = &o;
    p->Red += 2;
    (*p).Green.Green++;
    arr[1].Red = Green;
    k = 2;
    arr[1].Blue[k] = 40;
    sp.Red = 0x1234;
    tr.x = Green + Blue;
    tg.y = Wide;
    tb = Magenta;
    res[0] = o.Red;
    res[1] = p->Green.Green;
    res[2] = o.Blue[1] + o.Blue[2];
    res[3] = arr[1].Red + arr[1].Blue[2];
    res[4] = sp.Green[0];
    res[5] = sp.Green[1];
    res[6] = tr.x;
    res[7] = tg.y + tb;
    res[8] = sum(&o);
    res[9] = (u8)(p->Green.Blue + Red);
    res[10] = (u8)(p->Green.Blue >> 8);
    ip = inner(p);
    res[11] = ip->Green + (u8)ip->Blue;
    res[12] = (u8)(o.Wide >> 16);
    res[13] = (u8)(p->Wide + Wide);
    res[14] = sizeof(o.Green) + Green;
    res[15] = Red + Green + Blue;
    i = 0;
    goto Green;
Red:
    i += 1;
Green:
    i += 2;
    if (i < 5) goto Red;
    res[16] = i;
    res[17] = sizeof(Red) < sizeof(struct Red);
    ops.Red = twice;
    opp = &ops;
    opp->Green = third;
    res[18] = ops.Red(Green);
    res[19] = opp->Green(Blue);
    res[20] = opp->Red(Red);
    ts = Dark;
    res[21] = ts + Shade;
    while (1) {
        asm clrwdt
    }
}
