/* ardixpic18.h: the Ardix declarations of the PIC18 family; system.h
   includes it when the target is a PIC18.

   The PIC18 heap is one run of RAM from the linker's __HEAPSTART to
   __HEAPEND; a single alloc gives at most 127 bytes (ardix.h). */
#ifndef _ARDIXPIC18_H_
#define _ARDIXPIC18_H_

#endif
