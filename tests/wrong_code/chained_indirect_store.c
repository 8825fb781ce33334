/* The value of a store through a pointer or into an element of variable
   index is the value stored, in the element's type: a chained assignment,
   a returned store and a compared store read it. Such a store once had no
   value: a chain into two elements stopped the compiler with an internal
   error, and a returned store left the linker a variable that no object
   held. */
#include <system.h>

unsigned char res[64] @ 0x100;

typedef unsigned long u32;

u32 a[3], b[3];
u32 i;
unsigned char buf[4];
unsigned int wbuf[3];
signed char sbuf[2];
unsigned char *p = buf;
unsigned int *pw = wbuf;
struct S { unsigned char m; int n; } s, *ps = &s;
unsigned char uc = 200;
int si = -300;
unsigned char k = 1;
long l;
int w;

char put(unsigned char x) { return (*p++ = x ? 'a' : 'b'); }
unsigned int wide(unsigned char x) { return *pw = x; }

void main(void)
{
    for (i = 0; i < 2; i++)
        a[i] = b[i] = (1ul << 16) - 2 + i;
    res[0] = a[1];
    res[1] = a[1] >> 8;
    res[2] = a[1] >> 16;
    res[3] = b[0];
    res[4] = put(0);
    res[5] = put(5);
    res[6] = buf[0];
    res[7] = buf[1];
    p = buf;
    w = *p = si;
    res[8] = w;
    res[9] = w >> 8;
    w = *pw = uc;
    res[10] = w;
    res[11] = w >> 8;
    l = sbuf[k] = uc;
    res[12] = l;
    res[13] = l >> 24;
    l = wbuf[k] = si;
    res[14] = l;
    res[15] = l >> 8;
    res[16] = l >> 24;
    if ((buf[k] = uc - 200) != 0)
        res[17] = 1;
    else
        res[17] = 2;
    res[18] = (ps->m = 300);
    w = ps->n = ps->m = 7;
    res[19] = w;
    res[20] = s.n;
    buf[k + 1] = wbuf[k] = 0x1234;
    res[21] = buf[2];
    res[22] = wbuf[1] >> 8;
    w = wide(250);
    res[23] = w;
    l = buf[k] = sbuf[k] = -5;
    res[24] = l;
    res[25] = l >> 24;
    res[26] = buf[1];
    while (1) {
        asm clrwdt
    }
}
