/* A value worked out in a temporary and stored into a variable a pointer
   reaches, while the same expression reads or steps through that pointer:
   the temporary's work is not done in the variable itself, or the read
   through the pointer sees the half-done value. A global, a named local,
   a structure member and an array element, reached through a pointer
   variable, an address taken in place and a pointer to a member. */
#include <system.h>

unsigned char res[64] @ 0x100;

int g5;
int g6 = 1;
unsigned char m1;
unsigned char m2 = 200;
int *gp1;
struct pair {
    int a;
    int b;
} s;
struct pair *sp;
int arr[3] = {1, 2, 3};
int *ap;
unsigned int gu;
unsigned int *up;

void f1(void)
{
    *gp1 = 9;
    g5 = (int)m1 - *gp1 * g6;
}

void f2(void)
{
    int l = 40;
    int *q = &l;
    l = (int)m2 - *q;
    res[2] = l;
    res[3] = l >> 8;
    l = (int)m2 + *q * 3;
    res[4] = l;
    res[5] = l >> 8;
}

void main(void)
{
    gp1 = &g5;
    f1();
    res[0] = g5;
    res[1] = g5 >> 8;
    f2();
    s.a = 7;
    s.b = 300;
    sp = &s;
    s.b = (int)m2 - sp->b;
    res[6] = s.b;
    res[7] = s.b >> 8;
    ap = &arr[1];
    arr[1] = (int)m2 * 2 - *ap;
    res[8] = arr[1];
    res[9] = arr[1] >> 8;
    gu = 1000;
    up = &gu;
    gu = (unsigned int)m2 - (*up >> 1);
    res[14] = gu;
    res[15] = gu >> 8;
    g5 = 5;
    g5 = (int)m2 - *gp1 - g6;
    res[16] = g5;
    res[17] = g5 >> 8;
    while (1) {
        asm clrwdt
    }
}
