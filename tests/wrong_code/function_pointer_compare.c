/* A function pointer compares equal to the function it was given, with
   the function on either side, and unequal to another; a function named
   as a value was once compared as the number that names it in the object,
   never the one the pointer holds. A conditional between two functions
   gives a pointer to the one it chooses. */
#include <system.h>

unsigned char res[64] @ 0x100;

void a(void) { res[10]++; }
void b(void) { res[11]++; }
void (*gf)(void);
typedef void (*fn)(void);
fn gg = b;
unsigned char z;

void main(void)
{
    gf = a;
    res[0] = gf == a;
    res[1] = gf != a;
    res[2] = gf == b;
    res[3] = a == gf;
    res[4] = gf == gg;
    gf();
    gg = a;
    res[5] = gf == gg;
    res[6] = gf != 0;
    if (gf == a)
        res[7] = 1;
    gf = z ? a : b;
    gf();
    res[8] = gf == b;
    while (1) {
        asm clrwdt
    }
}
