/* Globals and rom tables: initialised globals, a table in program memory
   read by a computed index. */
#if defined(SDCC) || defined(__SDCC)
#define ROM_TABLE(name, text) __code const char name[] = text
#else
#include <system.h>
#ifdef _HALCYRA
#define ROM_TABLE(name, text) rom char *name = text
#else
#define ROM_TABLE(name, text) rom char name[] = text
#endif
#endif
ROM_TABLE(squares, "\x00\x01\x04\x09\x10\x19\x24\x31");
ROM_TABLE(message, "tarvix");
unsigned int start = 1000;
unsigned char limit = 6;
unsigned char table[4] = {3, 1, 4, 1};
unsigned char sum, text;
unsigned int acc;

void main(void)
{
    unsigned char i;
    sum = 0;
    for (i = 0; i < 8; i++)
        sum = sum + squares[i];
    text = 0;
    for (i = 0; i < limit; i++)
        text = text ^ message[i];
    acc = start;
    for (i = 0; i < 4; i++)
        acc = acc + table[i];
    table[0] = sum;
}
