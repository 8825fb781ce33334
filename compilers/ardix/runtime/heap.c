/* The heap of the run-time library: a first-fit allocator over the one run
   of RAM that the linker leaves after placing the variables.

   The heap is a row of blocks from its first to its last byte, with no
   gap: each block is a header byte followed by its data bytes. The header
   holds the number of data bytes (0 to 127) in bits 0-6 and the in-use
   mark in bit 7. A block therefore spans at most 128 bytes, so alloc gives
   at most 127 bytes at a time; a larger free run is a row of free blocks.

   The linker fills in the heap's first and last address where these
   functions load the placeholders 0x5555 and 0x7777. A program without
   heap gets a last address one below the first (the empty run).

   Free neighbours are merged when a block is freed and again when alloc
   looks at a free block, so the heap never needs compacting to serve a
   request that fits; ___heap_compact merges them all at once. */
#include <ardix.h>
#include "heap_access.h"

/* Merges the free blocks that follow the free block at `at` into it, as
   far as a block can grow; the block's data size after the merge. */
unsigned char __heap_merge(unsigned short at, unsigned short last)
{
    unsigned char size;
    unsigned char next;
    unsigned char grown;
    unsigned short follow;
    size = __heap_read(at);
    follow = at + size;
    follow = follow + 1;
    while (follow <= last) {
        next = __heap_read(follow);
        if (next & 0x80)
            break;
        grown = size + next;
        if (grown > 126)
            break;
        size = grown + 1;
        follow = follow + next;
        follow = follow + 1;
    }
    __heap_write(at, size);
    return size;
}

void ___heap_init(void)
{
    unsigned short at;
    unsigned short last;
    unsigned short after;
    unsigned short left;
    at = 0x5555;
    last = 0x7777;
    after = last + 1;
    if (after == at)
        return;
    while (at <= last) {
        left = last - at;
        if (left > 127)
            left = 127;
        __heap_write(at, left);
        at = at + left;
        at = at + 1;
    }
}

void *alloc(unsigned char size)
{
    unsigned short at;
    unsigned short last;
    unsigned short after;
    unsigned char have;
    unsigned char rest;
    at = 0x5555;
    last = 0x7777;
    after = last + 1;
    if (after == at)
        return 0;
    if (size == 0)
        return 0;
    if (size > 127)
        return 0;
    while (at <= last) {
        have = __heap_read(at);
        if ((have & 0x80) == 0) {
            have = __heap_merge(at, last);
            if (have >= size) {
                rest = have - size;
                if (rest != 0) {
                    after = at + size;
                    after = after + 1;
                    rest = rest - 1;
                    __heap_write(after, rest);
                }
                have = size | 0x80;
                __heap_write(at, have);
                at = at + 1;
                return (void *)at;
            }
        }
        have = have & 0x7F;
        at = at + have;
        at = at + 1;
    }
    return 0;
}

void free(void *p)
{
    unsigned short target;
    unsigned short at;
    unsigned short last;
    unsigned short after;
    unsigned short previous;
    unsigned char size;
    unsigned char previous_free;
    target = (unsigned short)p;
    at = 0x5555;
    last = 0x7777;
    after = last + 1;
    if (after == at)
        return;
    previous = 0;
    previous_free = 0;
    /* Only a block found by walking the heap is freed: anything else is not
       a pointer that alloc gave. */
    while (at <= last) {
        size = __heap_read(at);
        after = at + 1;
        if (after == target) {
            if ((size & 0x80) == 0)
                return;
            size = size & 0x7F;
            __heap_write(at, size);
            __heap_merge(at, last);
            if (previous_free != 0)
                __heap_merge(previous, last);
            return;
        }
        previous = at;
        previous_free = 1;
        if (size & 0x80)
            previous_free = 0;
        size = size & 0x7F;
        at = at + size;
        at = at + 1;
    }
}

void ___heap_compact(void)
{
    unsigned short at;
    unsigned short last;
    unsigned short after;
    unsigned char size;
    at = 0x5555;
    last = 0x7777;
    after = last + 1;
    if (after == at)
        return;
    while (at <= last) {
        size = __heap_read(at);
        if ((size & 0x80) == 0)
            size = __heap_merge(at, last);
        size = size & 0x7F;
        at = at + size;
        at = at + 1;
    }
}

/* The free data bytes of the heap and the largest size alloc can give, each
   written where its pointer points unless that pointer is 0. */
void ___get_heap_info(unsigned short *free_bytes, unsigned char *largest)
{
    unsigned short at;
    unsigned short last;
    unsigned short after;
    unsigned short total;
    unsigned short where;
    unsigned char size;
    unsigned char most;
    total = 0;
    most = 0;
    at = 0x5555;
    last = 0x7777;
    after = last + 1;
    if (after != at) {
        while (at <= last) {
            size = __heap_read(at);
            if ((size & 0x80) == 0) {
                size = __heap_merge(at, last);
                total = total + size;
                if (size > most)
                    most = size;
            }
            size = size & 0x7F;
            at = at + size;
            at = at + 1;
        }
    }
    where = (unsigned short)free_bytes;
    if (where != 0) {
        size = total;
        __heap_write(where, size);
        where = where + 1;
        size = total >> 8;
        __heap_write(where, size);
    }
    where = (unsigned short)largest;
    if (where != 0)
        __heap_write(where, most);
}
