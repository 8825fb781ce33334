/* '->' on an array, a member or a variable, not indexed to its elements
   reaches its first element, as a[0]. does: read, written, stepped, through
   a pointer to the holder and at a variable index of an outer array. */
#include <system.h>

unsigned char res[64] @ 0x100;

struct s1 { int x; int y; };
struct s2 { int w; struct s1 p[2]; unsigned char t; } vs, vt[2];
struct s1 arr[2];
void main(void)
{
    struct s2 *ps = &vs;
    unsigned char i = 1;
    vs.p[0].y = 7;
    res[0] = vs.p->y;
    vs.p->y = 20;
    res[1] = vs.p[0].y;
    ps->p->x = 0x31;
    res[2] = vs.p[0].x;
    res[3] = ps->p->y;
    vt[i].p->y = 0x42;
    res[4] = vt[1].p[0].y;
    res[5] = vt[i].p->y;
    arr[0].y = 0x53;
    res[6] = arr->y;
    arr->x = 0x64;
    res[7] = arr[0].x;
    vs.t = 0x75;
    res[8] = vs.t;
    vs.p->y += 3;
    res[9] = vs.p[0].y;
    res[10] = (vs.p + 1 == &vs.p[1]);
    while (1) {
        asm clrwdt
    }
}
