/* Enumerators where the language wants an integer constant: case labels
   of a switch over an enum (alone, in a sum, beside a plain number, with a
   default), the size of a global and of a local array, and an enumerator
   of a block beside one of the file. A case label or an array size that
   named an enumerator was refused as if the block had no closing brace. */
#include <system.h>

unsigned char res[64] @ 0x100;

typedef unsigned char u8;

enum state { ST_IDLE, ST_BUSY = 4, ST_DONE, ST_FAILED = 9 };
enum { N_SLOTS = 3 };

u8 table[N_SLOTS * 2];

u8 step(enum state s)
{
    switch (s) {
    case ST_IDLE: return 1;
    case ST_BUSY: return 2;
    case ST_BUSY + 1: return 3;
    case 7: return 4;
    case ST_FAILED: return 5;
    default: return 6;
    }
}

u8 kind(u8 k)
{
    enum { K_LOW = 2, K_HIGH = K_LOW + 3 };
    u8 local[K_HIGH];
    u8 i;
    for (i = 0; i < K_HIGH; i++) local[i] = i * 3;
    switch (k) {
    case K_LOW: return local[1];
    case K_HIGH: return local[K_HIGH - 1];
    case N_SLOTS: return local[0] + 10;
    }
    return 0xEE;
}

void main(void)
{
    u8 i;
    res[0] = step(ST_IDLE);
    res[1] = step(ST_BUSY);
    res[2] = step(ST_DONE);
    res[3] = step((enum state)7);
    res[4] = step(ST_FAILED);
    res[5] = step((enum state)8);
    res[6] = kind(2);
    res[7] = kind(5);
    res[8] = kind(3);
    res[9] = kind(4);
    for (i = 0; i < sizeof(table); i++) table[i] = i + 1;
    res[10] = sizeof(table);
    res[11] = table[N_SLOTS * 2 - 1];
    while (1) {
        asm clrwdt
    }
}
