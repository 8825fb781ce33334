/* An integer assigned to a pointer is stored as C converts it, unscaled
   by the element's size, the same for a variable, an element read through
   a pointer and a constant, into a plain pointer, one reached through a
   pointer and a member; p += i still steps by elements. */
#include <system.h>

unsigned char res[64] @ 0x100;

struct holder { unsigned char tag; int *at; };

int arr[3];
int *p = arr;
char *pc;
int **pp;
unsigned int i = 0x0123;
int si = 0x0456;
unsigned char uc = 0x21;
signed char sc = -3;
unsigned long ul = 0x00050678;
unsigned int words[2] = {0x0301, 0x0702};
unsigned int *wp = words;
struct holder h;

void put(unsigned char at, unsigned int v)
{
    res[at] = v;
    res[at + 1] = v >> 8;
}

void main(void)
{
    p = i;
    put(0, (unsigned int)p);
    pc = i;
    put(2, (unsigned int)pc);
    p = 3;
    put(4, (unsigned int)p);
    pc = si;
    put(6, (unsigned int)pc);
    pc = uc;
    put(8, (unsigned int)pc);
    p = ul;
    put(10, (unsigned int)p);
    p = *wp;
    put(12, (unsigned int)p);
    pp = &p;
    *pp = i;
    put(14, (unsigned int)p);
    h.at = si;
    put(16, (unsigned int)h.at);
    p = arr;
    p += uc;
    res[18] = p - arr;
    pc = sc;
    put(20, (unsigned int)pc);
    put(22, (unsigned int)(int *)uc);
    while (1) {
        asm clrwdt
    }
}
