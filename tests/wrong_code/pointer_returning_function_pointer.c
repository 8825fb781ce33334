/* Pointers to functions that return a data pointer, declared plainly, with
   a typedef, as an array and as a struct member: each is the one-byte
   function pointer (the plain one took two bytes, the size of the data
   pointer returned), and each call gives the data pointer back whole (the
   typedef'd, array and member forms took the pointer for a byte and
   dereferenced that: the cells lie above 0xFF). */
#include <system.h>

unsigned char res[64] @ 0x100;

typedef unsigned char u8;

#ifdef _ARDIX
#define PIC_SIZE(x, host) sizeof(x)
#else
/* The host's pointers are wider: its sizes are the PIC's. */
#define PIC_SIZE(x, host) (host)
#endif

u8 *cell(u8 k) { return &res[40 + k]; }
u8 twice(u8 k) { return k * 2; }

u8 (*plain)(u8);
u8 *(*p)(u8);
typedef u8 *(*pick)(u8);
pick q;
u8 *(*pa[2])(u8);
struct holder {
    u8 *(*get)(u8);
    u8 tag;
};
struct holder h;

void main(void)
{
    res[0] = PIC_SIZE(p, 1);
    res[1] = PIC_SIZE(q, 1);
    res[2] = PIC_SIZE(pa, 2);
    res[3] = PIC_SIZE(struct holder, 2);
    plain = twice;
    p = cell;
    q = cell;
    pa[1] = cell;
    h.get = cell;
    h.tag = 0x5A;
    *p(0) = 0x11;
    *q(1) = 0x22;
    *pa[1](2) = 0x33;
    *h.get(3) = 0x44;
    res[4] = plain(7);
    res[5] = *p(1);
    res[6] = *q(2);
    res[7] = h.tag;
    while (1) {
        asm clrwdt
    }
}
