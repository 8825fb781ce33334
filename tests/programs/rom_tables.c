/* Tables in program memory read by constant and computed indexes: as
   values, into wider variables, in sums and as conditions.
   check: r1 r2 r3 r4 s1 s2 c1 c2 sum */
#ifdef _ARDIX
#include <ardix.h>
#else
#define rom const
#endif
rom unsigned char t[] = {3, 1, 4, 1, 5, 9, 2, 6};
rom signed char s[] = {-1, 7, 0, -100};
unsigned char i;
unsigned char r1;
unsigned char r2;
unsigned int r3;
unsigned char r4;
int s1;
int s2;
unsigned char c1;
unsigned char c2;
unsigned int sum;

void main(void)
{
    r1 = t[2];
    i = 5;
    r2 = t[i];
    r3 = t[i + 2];
    r4 = t[i] + t[1];
    s1 = s[0];
    i = 3;
    s2 = s[i];
    c1 = 0;
    if (t[i])
        c1 = 1;
    c2 = 7;
    i = 0;
    while (i < 4 && s[i])
        i++;
    c2 = i;
    sum = 0;
    for (i = 0; i < 8; i++)
        sum = sum + t[i];
}
