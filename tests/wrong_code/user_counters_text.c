/* More of an ordinary program's shapes: a millisecond counter compared
   across its wrap, averages and remainders of signed values, string loops
   through pointers, a small matrix, a union read bytewise, static counters
   and bit-test macros. */
#include <system.h>

unsigned char res[64] @ 0x100;

#define TEST_BIT(x, b) (((x) >> (b)) & 1)
#define SET_BIT(x, b) do { (x) |= (unsigned char)(1u << (b)); } while (0)
/* The complement is worked out as an int, so the cast keeps only its low byte: bit 3 gives the
   mask 0xF7. */
#define CLEAR_BIT(x, b) do { (x) &= (unsigned char)~(1u << (b)); } while (0)

enum mode { M_OFF, M_SLOW, M_FAST, M_LAST };

union word { unsigned int w; unsigned char b[2]; };

unsigned long ms = 0xFFFFFFF0ul;
int samples[6] = { -300, 120, 45, -7, 1000, -999 };
char text[12] = "tarvix";
char copy[12];
unsigned char grid[3][4];
unsigned char port;

unsigned char elapsed(unsigned long start, unsigned long span)
{
    /* Unsigned subtraction survives the wrap of ms: 0x10 - 0xFFFFFFF0 is 0x20. The signed
       comparison needs span and the elapsed time below 0x80000000. */
    return (long)(ms - start) >= (long)span;
}

int average(const int *v, unsigned char n)
{
    long sum = 0;
    unsigned char i;
    for (i = 0; i < n; i++) sum += v[i];
    /* n must not be 0. It promotes to a signed type, so the division stays signed: the six samples
       sum to -141, and -141 / 6 truncates to -23. */
    return (int)(sum / n);
}

unsigned char length(const char *s)
{
    const char *p = s;
    while (*p) p++;
    return (unsigned char)(p - s);
}

void copy_text(char *d, const char *s)
{
    /* The terminator is copied before the test ends the loop, so d needs length(s) + 1 bytes, 7
       for the text used here. */
    while ((*d++ = *s++) != 0)
        ;
}

unsigned char tick(void)
{
    static unsigned char calls;
    return ++calls;
}

unsigned char next_mode(enum mode m)
{
    switch (m) {
    case M_OFF:
        return M_SLOW;
    case M_SLOW:
    case M_FAST:
        /* M_LAST is only a bound: M_FAST + 1 reaches it and wraps to M_OFF. */
        return m + 1 == M_LAST ? M_OFF : m + 1;
    default:
        return M_OFF;
    }
}

void main(void)
{
    unsigned long start = ms;
    unsigned char i, j;
    int avg;
    union word u;
    enum mode m = M_OFF;

    ms += 0x20;
    res[0] = elapsed(start, 0x10);
    res[1] = elapsed(start, 0x30);
    res[2] = ms >> 24;
    avg = average(samples, 6);
    res[3] = avg;
    res[4] = avg >> 8;
    /* The remainder takes the dividend's sign: -300 % 7 is -6, stored as 0xFA. */
    res[5] = samples[0] % 7;
    res[6] = samples[5] / 10;
    res[7] = length(text);
    copy_text(copy, text);
    res[8] = copy[0];
    res[9] = copy[5];
    res[10] = copy[6];
    for (i = 0; i < 3; i++)
        for (j = 0; j < 4; j++)
            grid[i][j] = i * 4 + j;
    res[11] = grid[2][3] + grid[1][0];
    u.w = 0x1234;
    res[12] = u.b[0];
    res[13] = u.b[1];
    tick();
    tick();
    res[14] = tick();
    port = 0;
    SET_BIT(port, 3);
    SET_BIT(port, 7);
    CLEAR_BIT(port, 3);
    res[15] = port;
    res[16] = TEST_BIT(port, 7) * 2 + TEST_BIT(port, 3);
    /* From M_OFF the five steps give slow, fast, off, slow, fast, so m ends as M_FAST, 2. */
    for (i = 0; i < 5; i++) m = (enum mode)next_mode(m);
    res[17] = m;
    res[18] = -samples[3] * 3;
    res[19] = (unsigned char)(samples[4] >> 2);
    while (1) {
        asm clrwdt
    }
}
