/* A constant arm of a ?: that C types narrower than the ?:'s long value:
   the arm keeps the value of its own type and the ?: converts it. An
   unsigned int shift computed at the long's width kept the bits that
   leave 16 (0x0C3EE000 for 0xE000), and a shifted unsigned char, which
   promotes to int, made the ?: beside a negative arm unsigned (~ of it
   gave 0xFFFF0052 for 0x00000052). */
#include <system.h>

unsigned char res[64] @ 0x100;

#ifdef _ARDIX
#define ARM(T, a) (a)
#else
/* The host's int has 32 bits: the arm takes the type C gives it at the
   PIC's widths. */
#define ARM(T, a) ((T)(a))
#endif

unsigned char zero;
unsigned long one = 1;
unsigned long l1 = 6;
signed char m = -83;
signed char g4;
unsigned long r;

void main(void)
{
    r = (long)((!((int)(zero))) ? (l1) : ARM(unsigned int, ((unsigned int)(25079)) << (13)));
    res[0] = r;
    res[1] = r >> 8;
    r = (long)((zero) ? (l1) : ARM(unsigned int, ((unsigned int)(25079)) << (13)));
    res[2] = r;
    res[3] = r >> 8;
    res[4] = r >> 16;
    res[5] = r >> 24;
    r = (zero) ? (l1) : ARM(unsigned int, 25079u << 13);
    res[6] = r >> 8;
    res[7] = r >> 16;
    r = (one) ? ARM(unsigned int, ((unsigned int)(1)) << (15)) : (l1);
    res[8] = r >> 8;
    res[9] = r >> 16;
    r = (unsigned long)~((one) ? (((one) ? (((signed char)(-83)) | (g4))
                                         : ARM(int, ((unsigned char)(10)) << (6))))
                               : (l1));
    res[10] = r;
    res[11] = r >> 16;
    res[12] = r >> 24;
    r = ~((one) ? (m) : ARM(int, ((unsigned char)(10)) << (6)));
    res[13] = r >> 16;
    r = ~((zero) ? (m) : ARM(int, ((unsigned char)(10)) << (6)));
    res[14] = r;
    res[15] = r >> 8;
    res[16] = r >> 16;
    r = (one) ? (m) : ARM(int, ((unsigned char)(10)) << (6));
    res[17] = r >> 24;
    r = (one) ? (m) : ARM(unsigned int, 10u << 6);
    res[18] = r >> 16;
    while (1) {
        asm clrwdt
    }
}
