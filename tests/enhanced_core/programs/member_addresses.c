/* Addresses of members reached through a pointer, taken as values: stored
   in pointers, stepped, compared and written through. */
unsigned char res[16] @ 0x120;

struct item {
    unsigned char a;
    unsigned int b;
    unsigned char c[3];
};

struct item items[2];
struct item *p;
unsigned int *wp;
unsigned char *cp;

void main(void)
{
    unsigned char k;
    unsigned int d;
    p = &items[1];
    wp = &p->b;
    *wp = 0x1234;
    res[0] = items[1].b;
    res[1] = items[1].b >> 8;
    cp = &p->c[0];
    *cp = 0x11;
    cp[2] = 0x33;
    res[2] = items[1].c[0];
    res[3] = items[1].c[2];
    d = (unsigned int)cp - (unsigned int)p;
    res[4] = d;
    cp = &p->a;
    *cp = 0x77;
    res[5] = items[1].a;
    k = 0;
    if (&p->b == wp)
        k = 1;
    if ((unsigned char *)&p->c[1] == cp + 4)
        k = k + 2;
    res[6] = k;
    p = items;
    wp = &p->b;
    *wp = 0xBEEF;
    res[7] = items[0].b >> 8;
    res[8] = items[1].b >> 8;
    res[15] = 0xA5;
    while (1) {
        asm clrwdt
    }
}
