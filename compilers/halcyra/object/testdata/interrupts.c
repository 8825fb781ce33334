/*
 * Two interrupt functions each count in their own byte, while main polls ticks and leaves its loop
 * at 5.
 */
#pragma config WDT = OFF
#pragma clock_freq 20000000
unsigned char ticks;
unsigned char low_ticks;
void interrupt(void) { ticks = ticks + 1; }
void interrupt_low(void) { low_ticks = low_ticks + 1; }
void main(void) { ticks = 0; low_ticks = 0; while (1) { if (ticks == 5) break; } }
