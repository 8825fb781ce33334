/* A destination in parentheses, as a statement macro writes it
   (do { (r) = (s); } while (0)): the store reaches the object named.
   It left a placeholder instead, reported as "error in expression". */
#include <system.h>

unsigned char res[64] @ 0x100;

struct s { unsigned char m; unsigned int w; } st;
unsigned char a[4];
unsigned char *p;
unsigned char i = 2;
unsigned char v;
unsigned int w;

#define SET_SUM(r, x, y) do { (r) = (x); (r) = (r) + (y); } while (0)

void main(void)
{
    p = &a[1];
    (*p) = 0x11;
    (a[i]) = 0x22;
    (st.m) = 0x33;
    (st.w) = 0x1234;
    (w) = 300;
    (w) += 5;
    ((a[3])) = 0x44;
    SET_SUM(v, 3, 4);
    res[0] = a[1];
    res[1] = a[2];
    res[2] = st.m;
    res[3] = st.w >> 8;
    res[4] = w;
    res[5] = w >> 8;
    res[6] = a[3];
    res[7] = v;
    while (1) {
        asm clrwdt
    }
}
