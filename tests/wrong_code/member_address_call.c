/* The address of a member of an element at a variable index, where the
   element's offset is a product the run-time library computes (the 14-bit
   cores): the address kept aside across that call is still the array's
   when the offset is added, the first member's as the second's. */
#include <system.h>

unsigned char res[64] @ 0x100;

struct actor { int first_member; int second_member; char name[3]; };
struct actor actors[5];
int hit = 3;

int get(int *p) { return *p; }

void main(void)
{
    int *pa;
    unsigned char h = 2;
    actors[3].first_member = 0x1233;
    actors[3].second_member = 0x4534;
    actors[2].first_member = 0x0102;
    pa = &actors[hit].first_member;
    res[0] = *pa;
    res[1] = *pa >> 8;
    res[2] = get(&actors[hit].first_member);
    pa = &actors[hit].second_member;
    res[3] = *pa;
    res[4] = (&actors[hit].first_member == &actors[3].first_member);
    *&actors[hit].first_member = 0x77;
    res[5] = actors[3].first_member;
    res[6] = get(&actors[h].first_member);
    res[7] = (unsigned char)&actors[h].name[1] - (unsigned char)&actors[0].name[1];
    while (1) {
        asm clrwdt
    }
}
