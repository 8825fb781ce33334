/* Structures and pointers: members, pointers to structures, arrays
   through pointers. */
#if !defined(SDCC) && !defined(__SDCC)
#include <system.h>
#endif
/* Updates two structures through pointers, then passes values from one to the other by way of an
   array. inputs() must run first, since move() adds to the members it finds. */
struct point {
    unsigned char x;
    int y;
    unsigned char tag[3];
};

struct point a, b;
struct point *cursor;
unsigned char data[8];
unsigned char sum;
int dist;

void move(struct point *p, unsigned char dx, int dy)
{
    p->x = p->x + dx;
    p->y = p->y + dy;
    p->tag[0] = p->x;
}

unsigned char add_all(unsigned char *q, unsigned char n)
{
    unsigned char s;
    s = 0;
    while (n != 0) {
        s = s + *q;
        q++;
        n--;
    }
    return s;
}

void inputs(void)
{
    a.x = 5;
    a.y = 300;
    b.x = 9;
    b.y = -20;
}

void main(void)
{
    unsigned char i;
    inputs();
    cursor = &a;
    move(cursor, 3, 40);
    move(&b, 1, -1);
    dist = a.y - b.y;
    for (i = 0; i < 8; i++)
        data[i] = i + cursor->x;
    sum = add_all(data, 8);
    /* data holds 8 to 15, so sum is 92; tag[2] becomes 92 + 8 = 100. */
    cursor = &b;
    cursor->tag[1] = sum;
    cursor->tag[2] = cursor->tag[1] + a.tag[0];
}
