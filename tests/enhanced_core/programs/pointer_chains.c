/* Members' addresses reached through a chain of pointers (an element of an
   array of pointers, a pointer read through another, a pointer member),
   taken as values, then written and read through; the structures lie in
   banks 2 and 3, above the first 256 bytes. */
unsigned char res[16] @ 0x120;

struct item {
    unsigned char a;
    unsigned int b;
    struct item *next;
    unsigned char c[3];
};

struct item one @ 0x1A0;
struct item two @ 0x130;
struct item *ptrs[2];
struct item *p;
struct item **pp;
unsigned int *wp;
unsigned char *cp;

void main(void)
{
    unsigned char i;
    one.next = &two;
    two.next = &one;
    ptrs[0] = &two;
    ptrs[1] = &one;
    p = &one;
    pp = &p;
    i = 1;
    wp = &ptrs[i]->b;
    *wp = 0x1234;
    wp = &pp[0]->next->b;
    *wp = 0x5678;
    cp = &(*pp)->c[i];
    *cp = 0x21;
    cp = &p->next->a;
    *cp = 0x42;
    cp = &ptrs[0]->next->c[2];
    *cp = 0x63;
    wp = &(*pp)->next->next->b;
    *wp += 1;
    cp = &(*pp)->a;
    *cp = 0x17;
    res[0] = one.b;
    res[1] = one.b >> 8;
    res[2] = two.b;
    res[3] = two.b >> 8;
    res[4] = one.c[1];
    res[5] = two.a;
    res[6] = one.c[2];
    res[7] = one.a;
    res[8] = ptrs[i]->next->a;
    res[9] = (*pp)->next->next->c[i];
    cp = &ptrs[0]->next->c[0];
    res[10] = cp[2];
    res[15] = 0xC3;
    while (1) {
        asm clrwdt
    }
}
