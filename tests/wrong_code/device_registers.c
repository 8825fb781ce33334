/* The device's registers and bits come from system.h alone: port C driven
   and read back, a bit set through its own name and through the bit form,
   the port toggled, then timer 0 run until its flag is up. On the 14-bit
   cores TRISC and OPTION_REG lie in bank 1; the enhanced core's port C
   starts analog. */
#include <system.h>

unsigned char res[64] @ 0x100;

void main(void)
{
    unsigned char n = 0;
#ifdef _PIC16F1825
    ANSELC = 0;
#endif
    TRISC = 0;
    PORTC = 0x1A;
    res[0] = PORTC;
    RC0 = 1;
    res[1] = PORTC;
    PORTC.1 = 0;
    res[2] = PORTC;
    res[3] = RC1;
    res[4] = RC3;
    PORTC = PORTC ^ 0x3F;
    res[5] = PORTC;
#ifdef _PIC18
    T0CON = 0xC8;
    TMR0L = 0;
#else
    OPTION_REG = 0x08;
    TMR0 = 0;
#endif
    TMR0IF = 0;
    while (!TMR0IF)
        n++;
    res[6] = TMR0IF;
    res[7] = n > 2;
    TMR0IF = 0;
    res[8] = INTCON & 4;
    while (1) {
        asm clrwdt
    }
}
