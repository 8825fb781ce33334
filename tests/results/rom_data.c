/* Tables and strings in program memory: read by a constant and by a
   computed index, through rom pointers, passed to a function as its rom
   argument, a string returned as a rom pointer, and tables and strings
   assigned to a rom pointer. */
#include <ardix.h>
unsigned char res[16] @ 0x100;

enum { FIRST = 0x1F7, SECOND };
rom char squares[] = {0, 1, 4, 9, 16, 25, 36, 0x131};
rom char marks[] = {FIRST, SECOND, 7};
rom char greeting[] = "hello";
rom char *motto = "rom";

unsigned char pick(rom char *p, unsigned char i)
{
    return p[i];
}

rom char *answer(unsigned char yes)
{
    if (yes)
        return "yes";
    return "no";
}

void main(void)
{
    unsigned char k, sum;
    rom char *q;
    res[0] = squares[3];
    res[1] = squares[7];
    sum = 0;
    for (k = 0; k < 8; k++)
        sum = sum + squares[k];
    res[2] = sum;
    res[3] = marks[0];
    res[4] = marks[1];
    k = 4;
    res[5] = greeting[k];
    res[6] = greeting[5];
    res[7] = motto[1];
    res[8] = pick(squares, 6);
    res[9] = pick(motto, 2);
    res[10] = pick(k ? greeting : motto, 1);
    q = answer(1);
    res[11] = q[2];
    q = answer(0);
    res[12] = q[1];
    res[13] = pick(answer(1), 0);
    q = squares;
    res[14] = q[5];
    q = "xyz";
    res[15] = q[2];
    while (1) {
        asm clrwdt
    }
}
