/* A conditional whose arms are pointer constants is a pointer of their
   type and gives the arm chosen, decided at run time or while compiling;
   the arms were once read as ints, and the int stored into the pointer
   generated no code. Arms of pointers to objects and a null arm beside
   them. */
#include <system.h>

unsigned char res[64] @ 0x100;

unsigned char x = 1;
void *vp;
char *cp;
char c, d;

void put2(unsigned char at, void *value)
{
    res[at] = (unsigned int)value;
    res[at + 1] = (unsigned int)value >> 8;
}

void main(void)
{
    vp = x ? (void *)2 : (void *)1;
    put2(0, vp);
    x = 0;
    vp = x ? (void *)2 : (void *)0x301;
    put2(2, vp);
    cp = x ? &c : &d;
    res[4] = cp == &d;
    x = 1;
    cp = x ? &c : (char *)0;
    res[5] = cp == &c;
    cp = !x ? &c : (char *)0;
    res[6] = cp == 0;
    vp = 1 ? (void *)7 : (void *)1;
    put2(7, vp);
    cp = x ? (char *)5 : 0;
    put2(9, cp);
    while (1) {
        asm clrwdt
    }
}
