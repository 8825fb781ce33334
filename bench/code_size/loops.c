/* Loops: for, while and do over counters and an array. */
#if !defined(SDCC) && !defined(__SDCC)
#include <system.h>
#endif
/* Fills an array, sums it, then uses the sum to drive a do loop. */
unsigned char buf[16];
unsigned int total;
unsigned char count;
int down;

void main(void)
{
    unsigned char i;
    unsigned int sum;
    for (i = 0; i < 16; i++)
        buf[i] = i * 3;
    sum = 0;
    i = 0;
    while (i < 16) {
        sum = sum + buf[i];
        i++;
    }
    total = sum;
    count = 0;
    /* From 360 the halving reaches zero after 9 passes. */
    do {
        count++;
        sum = sum >> 1;
    } while (sum != 0);
    down = 100;
    while (down > 0)
        down = down - 7;
    /* Stops before index 0, so buf[0] is left alone. */
    for (i = 15; i != 0; i--)
        if (buf[i] > 20)
            buf[i] = buf[i] - 20;
}
