/* ardixpic16.h: the Ardix declarations of the PIC12/PIC16 families;
   system.h includes it when the target is not a PIC18.

   The heap of these cores is up to four runs of RAM, one per bank, that the
   linker describes by bank and offsets. */
#ifndef _ARDIXPIC16_H_
#define _ARDIXPIC16_H_

#endif
