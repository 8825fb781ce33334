/* Tables and structs as ordinary programs use them: an array of structs
   with an initialiser, struct assignment, a handler taking arguments
   through a function pointer, a table of strings, the comma operator,
   continue and goto in loops, and long products and remainders. */
#include <system.h>

unsigned char res[64] @ 0x100;

struct item { unsigned char id; int value; };
struct item items[4] = { { 1, 100 }, { 2, -200 }, { 3, 300 }, { 4, -400 } };
struct item saved;
const char *names[3] = { "ab", "cde", "f" };
unsigned char (*op)(unsigned char, unsigned char);

unsigned char add(unsigned char a, unsigned char b) { return a + b; }
unsigned char sub(unsigned char a, unsigned char b) { return a - b; }

struct item *find(unsigned char id)
{
    unsigned char i;
    for (i = 0; i < 4; i++)
        if (items[i].id == id) return &items[i];
    return 0;
}

int total(void)
{
    int sum = 0;
    unsigned char i;
    for (i = 0; i < 4; i++) {
        if (items[i].value < 0) continue;
        sum += items[i].value;
    }
    return sum;
}

unsigned char first_odd(const unsigned char *v, unsigned char n)
{
    unsigned char i;
    for (i = 0; i < n; i++)
        if (v[i] & 1) goto found;
    return 0xFF;
found:
    return i;
}

void main(void)
{
    struct item *p;
    unsigned char i, j, k;
    unsigned char odd[5] = { 2, 4, 7, 8, 9 };
    unsigned long big = 123456ul;

    p = find(3);
    res[0] = p ? p->value : 0;
    res[1] = find(9) == 0;
    saved = items[1];
    items[1].value = 5;
    res[2] = saved.value;
    res[3] = saved.value >> 8;
    res[4] = items[1].value;
    op = add;
    res[5] = op(200, 100);
    op = sub;
    res[6] = op(3, 5);
    res[7] = names[1][2];
    res[8] = names[2][0];
    for (i = 0, j = 10; i < j; i++, j--)
        ;
    res[9] = i;
    res[10] = j;
    k = total();
    res[11] = k;
    res[12] = first_odd(odd, 5);
    res[13] = first_odd(odd, 2);
    big = big * 7 + 3;
    res[14] = big;
    res[15] = big >> 8;
    res[16] = big >> 16;
    res[17] = big % 1000;
    res[18] = (big / 1000) >> 8;
    res[19] = sizeof(struct item) + sizeof(items);
    while (1) {
        asm clrwdt
    }
}
