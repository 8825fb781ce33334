/* Byte access to the heap for the allocator, through FSR2: the generated
   code keeps its pointer accesses on FSR0 and FSR1. */
#include "heap_access.h"

unsigned char __heap_read(unsigned short at)
{
    unsigned char value;
    asm {
        movff _at, FSR2L
        movff _at+1, FSR2H
        movff INDF2, _value
    }
    return value;
}

void __heap_write(unsigned short at, unsigned char value)
{
    asm {
        movff _at, FSR2L
        movff _at+1, FSR2H
        movff _value, INDF2
    }
}
