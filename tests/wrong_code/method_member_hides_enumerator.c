/* Inside its class's methods a member spelled like an enumerator of the
   file hides it: the bare name is the member, read, written and stepped,
   indexed, its address taken, its own members selected, in methods defined
   in the class and after it; outside the methods, and for names the class
   has no member of, the name is the enumerator. */
#include <system.h>

unsigned char res[64] @ 0x100;

typedef unsigned char u8;

enum Colour { Red = 3, Green = 5, Blue = 9 };
enum Tint { Cyan = 1, Magenta = 2, Yellow = 7 };

struct Spot { u8 x; u8 y; };

class Lamp {
public:
    u8 Red;
    unsigned int Green;
    u8 Cyan[3];
    struct Spot Magenta;
    u8 *Yellow;
    void set(u8 v) { Red = v; Green = v * 100; }
    u8 red() { return Red; }
    u8 mix() { return Red + Blue; }
    void step();
    unsigned int green();
    void fill();
};

void Lamp::step() { Red++; Green += Red; }
unsigned int Lamp::green() { return Green + Blue; }
void Lamp::fill()
{
    Magenta.x = 1;
    Magenta.y = Blue * 2;
    Cyan[0] = Red;
    Cyan[Magenta.x] = Magenta.y + 1;
    Yellow = &Red;
    *Yellow += Magenta.x;
    Cyan[2] = sizeof(Cyan) + sizeof(Magenta);
}

Lamp lamp;
Lamp *lp;

void main(void)
{
    unsigned int g;
    lp = &lamp;
    lamp.set(7);
    res[0] = lamp.red();
    res[1] = lamp.mix();
    lamp.step();
    res[2] = lamp.Red;
    g = lp->green();
    res[3] = (u8)g;
    res[4] = (u8)(g >> 8);
    res[5] = Red + Green + Blue;
    res[6] = lp->Red + Red;
    res[7] = (u8)lamp.Green;
    lamp.fill();
    res[8] = lamp.Cyan[0];
    res[9] = lp->Cyan[1];
    res[10] = lamp.Cyan[2];
    res[11] = lamp.Magenta.y + Magenta;
    res[12] = lamp.Red;
    res[13] = *lamp.Yellow + Yellow + Cyan;
    while (1) {
        asm clrwdt
    }
}
