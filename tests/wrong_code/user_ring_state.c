/* An ordinary program's shapes: a ring buffer indexed through a mask,
   a checksum loop, flags in a struct, a state machine through a table of
   function pointers and a switch, statement macros, and a struct reached
   through a pointer that may be null. */
#include <system.h>

/* Placed at a fixed address so that the result bytes can be read out of data memory once the
   program has reached its final loop. */
unsigned char res[64] @ 0x100;

#define RING_SIZE 8
/* Masking replaces a remainder only while RING_SIZE is a power of two: with 8 the mask is 7, so
   index 7 + 1 = 8 wraps to 0. */
#define RING_MASK (RING_SIZE - 1)
/* The do/while (0) makes the three steps one statement, so it can stand after an if without
   braces. It does not test for a full ring; the caller compares count with RING_SIZE first, or the
   oldest unread byte would be overwritten. The argument r is evaluated several times and should
   have no side effects. */
#define PUSH(r, v) do { (r)->buf[(r)->head] = (v); (r)->head = ((r)->head + 1) & RING_MASK; (r)->count++; } while (0)
#define BIT(n) (1u << (n))

/* head is the next slot to write and tail the next to read. The two are equal both when the ring
   is empty and when it is full, so count is what tells these states apart. */
struct ring { unsigned char buf[RING_SIZE]; unsigned char head, tail, count; };
struct flags { unsigned char ready; unsigned char error; unsigned char mode; };
struct node { unsigned char x; struct node *next; };

/* Static storage starts as zero, and main relies on it: the ring begins empty, fl.error is 0 and
   log_pos points at the first log slot. */
struct ring rx;
struct flags fl;
struct node n1, n2;
unsigned char state;
unsigned char log_pos;

/* Takes the oldest byte and leaves it in buf; only tail and count move. An empty ring gives 0xFF
   and stays unchanged, and since 0xFF can also be a stored byte, count is the sure test for
   emptiness. */
unsigned char pop(struct ring *r)
{
    unsigned char v;
    if (r->count == 0) return 0xFF;
    v = r->buf[r->tail];
    r->tail = (r->tail + 1) & RING_MASK;
    r->count--;
    return v;
}

/* Works from the highest bit down, starting at 0, so n = 0 returns 0. For the single byte 0x01,
   seven shifts give 0x80, and the eighth drops the top bit and applies 0x07, giving 0x07. The
   casts cut the promoted int back to 8 bits. */
unsigned char crc8(const unsigned char *p, unsigned char n)
{
    unsigned char crc = 0, i;
    while (n--) {
        crc ^= *p++;
        for (i = 0; i < 8; i++)
            crc = (crc & 0x80) ? (unsigned char)((crc << 1) ^ 0x07) : (unsigned char)(crc << 1);
    }
    return crc;
}

void st_idle(void) { state = 1; }
/* An error leads to state 3, which has no entry in the table; the caller has to test the state
   before it indexes. */
void st_run(void) { state = fl.error ? 3 : 2; }
void st_stop(void) { state = 0; }
/* Indexed by state, so the order of the entries is the meaning of the states 0, 1 and 2. */
void (*table[3])(void) = { st_idle, st_run, st_stop };

/* The result is the truth value of x, not x itself: a node with x = 9 gives 1. The && stops before
   p->x when p is null. */
unsigned char first_x(struct node *p) { return p && p->x; }

/* The mask keeps the log within res[16] to res[31]; a seventeenth entry would overwrite the first. */
void note(unsigned char v) { res[16 + (log_pos++ & 15)] = v; }

void main(void)
{
    unsigned char i, v;
    unsigned int acc = 0;
    for (i = 0; i < 10; i++) {
        /* The values 1, 4, 7 up to 22 fill the eight slots for i = 0 to 7; for i = 8 and 9 the
           ring is full and nothing is pushed. head has then wrapped back to 0. */
        if (rx.count < RING_SIZE) PUSH(&rx, i * 3 + 1);
    }
    /* Gives 1, the first value pushed, and leaves a count of 7. */
    v = pop(&rx);
    res[0] = v;
    res[1] = rx.count;
    /* Covers all eight slots, including the one just popped, because pop does not erase it. */
    res[2] = crc8(rx.buf, RING_SIZE);
    fl.ready = 1;
    fl.mode = 5;
    /* 5 + 1 * 16 = 21, or 0x15. */
    res[3] = fl.mode + fl.ready * 16;
    state = 0;
    for (i = 0; i < 4; i++) {
        /* The test guards the three-entry table against state 3. With fl.error at 0 the four
           rounds log 1, 2, 0, 1. */
        if (state < 3) table[state]();
        note(state);
    }
    /* state is 1 here, which has no case of its own, so default stores 0xEE. */
    switch (state) {
    case 0: res[4] = 0x10; break;
    case 2: res[4] = 0x22; break;
    default: res[4] = 0xEE; break;
    }
    n1.x = 0; n1.next = &n2; n2.x = 9;
    /* The three calls give 0 (x is 0), 1 (x is 9) and 0 (null pointer). */
    res[5] = first_x(&n1);
    res[6] = first_x(n1.next);
    res[7] = first_x(0);
    while (rx.count) acc += pop(&rx) * BIT(rx.count & 3);
    /* The assignment to a byte keeps the low half of the 16-bit sum; the next line stores the high
       half. */
    res[8] = acc;
    res[9] = acc >> 8;
    res[10] = (BIT(3) | BIT(0)) & 0xFF;
    while (1) {
        asm clrwdt
    }
}
