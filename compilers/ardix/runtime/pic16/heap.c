/* The heap of the 14-bit run-time library: a first-fit allocator over the
   runs of RAM that the linker leaves after placing the variables.

   These cores reach their RAM in banks of 128 bytes, and the linker gives
   the heap up to four runs, each inside one bank: for run i it fills in the
   bank, the offset of the first byte and the offset of the last byte where
   these functions load the placeholders 0xA1, 0xA5 and 0xA9 (run 0), 0xB1,
   0xB5, 0xB9 (run 1), 0xC1, 0xC5, 0xC9 (run 2) and 0xD1, 0xD5, 0xD9
   (run 3). A run the linker did not fill has all three at 0; no run of
   general-purpose RAM starts at offset 0, so a first offset of 0 marks it.
   The data address of a byte is its bank times 128 plus its offset, the
   address that the generated code's pointers hold.

   Each run is a row of blocks from its first to its last byte, with no gap:
   a header byte followed by the block's data bytes. The header holds the
   number of data bytes in bits 0-6 and the in-use mark in bit 7. A block
   never leaves its run, so alloc gives at most one byte less than the
   largest run.

   Free neighbours are merged when a block is freed and again when alloc
   looks at a free block; ___heap_compact merges them all at once. */
#include <ardix.h>

unsigned char __heap_read(unsigned short at)
{
    unsigned char *p;
    p = (unsigned char *)at;
    return *p;
}

void __heap_write(unsigned short at, unsigned char value)
{
    unsigned char *p;
    p = (unsigned char *)at;
    *p = value;
}

/* The data address of `offset` in `bank`. */
unsigned short __heap_address(unsigned char bank, unsigned char offset)
{
    unsigned short at;
    at = bank;
    at = at << 7;
    at = at + offset;
    return at;
}

/* Merges the free blocks that follow the free block at `at` into it, up to
   the run's last byte `last`; the block's data size after the merge. */
unsigned char __heap_merge(unsigned short at, unsigned short last)
{
    unsigned char size;
    unsigned char next;
    unsigned short follow;
    size = __heap_read(at);
    follow = at + size;
    follow = follow + 1;
    while (follow <= last) {
        next = __heap_read(follow);
        if (next & 0x80)
            break;
        size = size + next;
        size = size + 1;
        follow = follow + next;
        follow = follow + 1;
    }
    __heap_write(at, size);
    return size;
}

/* Makes the run from `start` to `end` in `bank` one free block. */
void __heap_format(unsigned char bank, unsigned char start, unsigned char end)
{
    unsigned short at;
    unsigned char size;
    if (start == 0)
        return;
    at = __heap_address(bank, start);
    size = end - start;
    __heap_write(at, size);
}

/* A block of `size` data bytes from the run, or 0 when none is free. */
unsigned short __heap_take(unsigned char bank, unsigned char start, unsigned char end, unsigned char size)
{
    unsigned short at;
    unsigned short last;
    unsigned short after;
    unsigned char have;
    unsigned char rest;
    if (start == 0)
        return 0;
    at = __heap_address(bank, start);
    last = __heap_address(bank, end);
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
                return at;
            }
        }
        have = have & 0x7F;
        at = at + have;
        at = at + 1;
    }
    return 0;
}

/* Frees the block whose data begin at `target` when the run holds such a
   block in use; 1 when `target` lies in the run, else 0. */
unsigned char __heap_release(unsigned char bank, unsigned char start, unsigned char end, unsigned short target)
{
    unsigned short at;
    unsigned short last;
    unsigned short after;
    unsigned short previous;
    unsigned char size;
    unsigned char previous_free;
    if (start == 0)
        return 0;
    at = __heap_address(bank, start);
    last = __heap_address(bank, end);
    if (target <= at)
        return 0;
    if (target > last)
        return 0;
    previous = 0;
    previous_free = 0;
    while (at <= last) {
        size = __heap_read(at);
        after = at + 1;
        if (after == target) {
            if ((size & 0x80) == 0)
                return 1;
            size = size & 0x7F;
            __heap_write(at, size);
            __heap_merge(at, last);
            if (previous_free != 0)
                __heap_merge(previous, last);
            return 1;
        }
        previous = at;
        previous_free = 1;
        if (size & 0x80)
            previous_free = 0;
        size = size & 0x7F;
        at = at + size;
        at = at + 1;
    }
    return 1;
}

/* Merges all neighbouring free blocks of the run. With `largest` 0, the
   run's free data bytes; else the largest free block's data size. */
unsigned char __heap_tidy(unsigned char bank, unsigned char start, unsigned char end, unsigned char largest)
{
    unsigned short at;
    unsigned short last;
    unsigned char size;
    unsigned char total;
    unsigned char most;
    total = 0;
    most = 0;
    if (start == 0)
        return 0;
    at = __heap_address(bank, start);
    last = __heap_address(bank, end);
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
    if (largest != 0)
        return most;
    return total;
}

void ___heap_init(void)
{
    __heap_format(0xA1, 0xA5, 0xA9);
    __heap_format(0xB1, 0xB5, 0xB9);
    __heap_format(0xC1, 0xC5, 0xC9);
    __heap_format(0xD1, 0xD5, 0xD9);
}

void *alloc(unsigned char size)
{
    unsigned short at;
    if (size == 0)
        return 0;
    if (size > 127)
        return 0;
    at = __heap_take(0xA1, 0xA5, 0xA9, size);
    if (at == 0)
        at = __heap_take(0xB1, 0xB5, 0xB9, size);
    if (at == 0)
        at = __heap_take(0xC1, 0xC5, 0xC9, size);
    if (at == 0)
        at = __heap_take(0xD1, 0xD5, 0xD9, size);
    return (void *)at;
}

void free(void *p)
{
    unsigned short target;
    target = (unsigned short)p;
    if (__heap_release(0xA1, 0xA5, 0xA9, target))
        return;
    if (__heap_release(0xB1, 0xB5, 0xB9, target))
        return;
    if (__heap_release(0xC1, 0xC5, 0xC9, target))
        return;
    __heap_release(0xD1, 0xD5, 0xD9, target);
}

void ___heap_compact(void)
{
    __heap_tidy(0xA1, 0xA5, 0xA9, 0);
    __heap_tidy(0xB1, 0xB5, 0xB9, 0);
    __heap_tidy(0xC1, 0xC5, 0xC9, 0);
    __heap_tidy(0xD1, 0xD5, 0xD9, 0);
}

/* The free data bytes of the heap and the largest size alloc can give, each
   written where its pointer points unless that pointer is 0. */
void ___get_heap_info(unsigned short *free_bytes, unsigned char *largest)
{
    unsigned short total;
    unsigned char most;
    unsigned char size;
    total = __heap_tidy(0xA1, 0xA5, 0xA9, 0);
    total = total + __heap_tidy(0xB1, 0xB5, 0xB9, 0);
    total = total + __heap_tidy(0xC1, 0xC5, 0xC9, 0);
    total = total + __heap_tidy(0xD1, 0xD5, 0xD9, 0);
    most = __heap_tidy(0xA1, 0xA5, 0xA9, 1);
    size = __heap_tidy(0xB1, 0xB5, 0xB9, 1);
    if (size > most)
        most = size;
    size = __heap_tidy(0xC1, 0xC5, 0xC9, 1);
    if (size > most)
        most = size;
    size = __heap_tidy(0xD1, 0xD5, 0xD9, 1);
    if (size > most)
        most = size;
    if (free_bytes != 0)
        *free_bytes = total;
    if (largest != 0)
        *largest = most;
}
