/* A narrowing cast tested as a condition tests only the bytes it keeps:
   (unsigned char)0xB300 is false. The condition tested the whole value, in
   if, while, for, do, !, &&, || and ?: alike, for a variable, a parameter,
   a computed value and a call's result. */
#include <system.h>

unsigned char res[64] @ 0x100;

int v = -19712; /* 0xB300 */
long w = 0x12340000;
int k = 0x0100;

int same(int x)
{
    return x;
}

unsigned char test(int p)
{
    unsigned char n = 0;
    if ((unsigned char)p)
        n |= 1;
    if ((signed char)(p + 0))
        n |= 2;
    if ((unsigned char)same(p))
        n |= 4;
    if ((unsigned char)(p & k))
        n |= 8;
    return n;
}

void main(void)
{
    unsigned char n = 0, i;
    if ((unsigned char)v)
        n |= 1;
    while ((unsigned char)v) {
        n |= 2;
        break;
    }
    if (!(unsigned char)v)
        n |= 4;
    if ((unsigned char)v && 1)
        n |= 8;
    if ((unsigned char)v || (unsigned int)w)
        n |= 16;
    if ((unsigned int)w)
        n |= 32;
    if ((unsigned char)(unsigned int)w)
        n |= 64;
    if ((unsigned char)(v + 1))
        n |= 128;
    res[0] = n;
    res[1] = (unsigned char)v ? 1 : 2;
    res[2] = !(unsigned char)v;
    for (i = 0; (unsigned char)v && i < 3; i++)
        res[3]++;
    i = 0;
    do {
        i++;
    } while ((unsigned char)(v + i) && i < 5);
    res[4] = i;
    res[5] = test(v);
    res[6] = test(0x12);
    res[7] = (unsigned char)w ? 3 : 4;
    while (1) {
        asm clrwdt
    }
}
