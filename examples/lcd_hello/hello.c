/* Writes HELLO on a 16x2 character module through its 4-bit interface:
   D4..D7 on RB4..RB7, RS on RD0, R/W on RD1 (kept low), E on RD2. The
   waits are generous for a 4 MHz clock, so the module is never busy when
   the next byte comes. */
#include <system.h>

unsigned char text[] = "HELLO";

/* About n milliseconds. */
void wait(unsigned char n)
{
    unsigned char i;
    while (n) {
        for (i = 0; i < 250; i++)
            ;
        n--;
    }
}

/* The high half of v on D7..D4, latched when E falls. */
void strobe(unsigned char v)
{
    LATB = v & 0xF0;
    LATD2 = 1;
    LATD2 = 0;
}

void send(unsigned char v, unsigned char data)
{
    if (data)
        LATD0 = 1;
    else
        LATD0 = 0;
    strobe(v);
    strobe(v << 4);
    wait(3);
}

void main(void)
{
    unsigned char i;
    TRISB = 0;
    TRISD = 0;
    LATB = 0;
    LATD = 0;
    wait(20);
    strobe(0x30);
    wait(5);
    strobe(0x30);
    wait(1);
    strobe(0x30);
    wait(1);
    strobe(0x20); /* 4-bit interface from here on */
    wait(1);
    send(0x28, 0); /* two lines, 5x8 dots */
    send(0x0C, 0); /* display on, no cursor */
    send(0x01, 0); /* clear */
    send(0x06, 0); /* move right after each character */
    for (i = 0; text[i]; i++)
        send(text[i], 1);
    for (;;)
        ;
}
