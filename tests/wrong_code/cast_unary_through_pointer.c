/* A narrowing cast of - or ~ on a value read through a pointer, stored
   through a pointer to a wider type: *gp0 = (unsigned char)-(*gp1) with
   *gp1 == 1 stored 0xFFFF, not 0x00FF. The store took the unary's variable
   at its own width and dropped the cast. */
#include <system.h>

unsigned char res[64] @ 0x100;

int m1, m2, m3, m4, m5;
int *gp0 = &m1;
unsigned char g3 = 1, *gp1 = &g3;
int k = 0x1234, *kp = &k;

void main(void)
{
    *gp0 = (unsigned char)-(*gp1);
    m2 = (unsigned char)-(*gp1);
    gp0 = &m3;
    *gp0 = (unsigned char)~(*gp1);
    gp0 = &m4;
    *gp0 = (signed char)-(*gp1);
    gp0 = &m5;
    *gp0 = (unsigned char)-(*kp);
    res[0] = (unsigned char)(m1 >> 8);
    res[1] = (unsigned char)m1;
    res[2] = (unsigned char)(m2 >> 8);
    res[3] = (unsigned char)m2;
    res[4] = (unsigned char)(m3 >> 8);
    res[5] = (unsigned char)m3;
    res[6] = (unsigned char)(m4 >> 8);
    res[7] = (unsigned char)m4;
    res[8] = (unsigned char)(m5 >> 8);
    res[9] = (unsigned char)m5;
    while (1) {
        asm clrwdt
    }
}
