/* Objects and arrays made by new and given back by delete: constructors and
   destructors run once per object, the elements keep their values apart,
   and the room of what was deleted serves the next new, so a loop that
   makes and deletes far more than the heap holds never runs out. */
#include <system.h>

unsigned char res[64] @ 0x100;

typedef unsigned char u8;
typedef unsigned short u16;

u8 made;
u8 gone;

class C {
public:
    u8 v;
    C() { v = 7; made = made + 1; }
    ~C() { gone = gone + 1; }
};

class P {
public:
    u8 a;
    u16 b;
};

void main(void)
{
    u8 i;
    u8 *bytes;
    u16 *words;
    C *one;
    C *three;
    P *pair;
    one = new C;
    bytes = new u8[10];
    words = new u16[3];
    pair = new P;
    for (i = 0; i < 10; i++)
        bytes[i] = i * 3 + 1;
    words[0] = 0x1234;
    words[1] = 0x5678;
    words[2] = 0xBEEF;
    pair->a = 0x42;
    pair->b = 0xA55A;
    res[0] = one->v;
    res[1] = made;
    res[2] = bytes[0];
    res[3] = bytes[9];
    res[4] = words[0];
    res[5] = words[1] >> 8;
    res[6] = words[2] >> 8;
    res[7] = pair->a;
    res[8] = pair->b;
    res[9] = pair->b >> 8;
    delete one;
    res[10] = gone;
    delete[] bytes;
    delete[] words;
    three = new C[3];
    res[11] = made;
    res[12] = three[2].v;
    delete[] three;
    /* Each round takes 21 bytes and gives them back. */
    for (i = 0; i < 40; i++) {
        bytes = new u8[20];
        if (bytes != 0) {
            bytes[19] = i;
            res[14] = res[14] + 1;
            res[15] = bytes[19];
        }
        delete[] bytes;
    }
    res[16] = pair->b;
    delete pair;
    while (1) {
        asm clrwdt
    }
}
