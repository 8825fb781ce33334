/* The allocator's only access to memory: one byte at a data address. */
#ifndef _HEAP_ACCESS_H_
#define _HEAP_ACCESS_H_

unsigned char __heap_read(unsigned short at);
void __heap_write(unsigned short at, unsigned char value);

#endif
