/* Function pointers declared read-only without a typedef, void
   (*const t[3])(void): a table of handlers outside every function and in
   one, a single pointer, called at constant and variable indexes and read
   into a plain pointer. The declarator with const after the '*' did not
   parse, and an element of a const table read at a variable index found
   no operator function. */
#include <system.h>

unsigned char res[64] @ 0x100;

unsigned char v;
void a(void) { v = 1; }
void b(void) { v = 2; }
void c(void) { v = 3; }
unsigned char twice(unsigned char x) { return (unsigned char)(x * 2); }
unsigned char less(unsigned char x) { return (unsigned char)(x - 1); }

void (*const handlers[3])(void) = {a, b, c};
void (*const single)(void) = b;
unsigned char (*const steps[2])(unsigned char) = {twice, less};
void (*plain)(void);

void main(void)
{
    unsigned char i = 2;
    void (*const local)(void) = c;
    static unsigned char (*const kept[2])(unsigned char) = {less, twice};
    single();
    res[0] = v;
    handlers[0]();
    res[1] = v;
    handlers[i]();
    res[2] = v;
    plain = handlers[i - 1];
    plain();
    res[3] = v;
    local();
    res[4] = v;
    res[5] = steps[0](21);
    res[6] = steps[i - 1](21);
    res[7] = kept[i & 1](9);
    res[8] = sizeof(handlers) / sizeof(handlers[0]);
    while (1) {
        asm clrwdt
    }
}
