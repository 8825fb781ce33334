/* An array member whose elements are pointers is indexed in the
   aggregate, at the element's offset and width, with a constant or a
   variable index, in a named aggregate, in an element of an array of
   them and through a pointer to one. Its element type being a pointer,
   the member was once taken for a pointer itself, whose content was
   indexed in characters. */
#include <system.h>

unsigned char res[64] @ 0x100;

struct F {
    unsigned char x;
    char *bar[3];
    unsigned int w[2];
} f, fa[2];
struct F *pf = &f;
char c, d, e;
unsigned char i = 2;
char *gq;

void main(void)
{
    c = 1;
    d = 2;
    e = 3;
    f.x = 9;
    f.bar[1] = &c;
    gq = f.bar[1];
    res[0] = gq == &c;
    f.bar[i] = &e;
    gq = f.bar[2];
    res[1] = *gq;
    pf->bar[1] = &d;
    gq = f.bar[1];
    res[2] = *gq;
    gq = pf->bar[i];
    res[3] = *gq;
    fa[1].bar[0] = &c;
    gq = fa[1].bar[0];
    res[4] = *gq;
    fa[i - 1].bar[i] = &d;
    gq = fa[1].bar[2];
    res[5] = *gq;
    res[6] = *f.bar[i] + *pf->bar[1];
    f.w[1] = 0x1234;
    res[7] = f.w[1] >> 8;
    res[8] = f.x;
    res[9] = f.bar[0] == 0;
    while (1) {
        asm clrwdt
    }
}
