/* Structures reached directly and through pointers, arrays through
   pointers, and globals with initial values. */
unsigned char res[16] @ 0x100;

struct point {
    unsigned char x;
    unsigned int y;
    unsigned char tag[2];
};

struct point origin;
struct point *cursor;
unsigned char table[6] = {3, 1, 4, 1, 5, 9};
unsigned int start = 1000;
char word[] = "PIC";
unsigned char *scan;

/* Works on the caller's structure through p: 7 and 1000 become 12 and 995 when dx is 5. */
void move(struct point *p, unsigned char dx)
{
    p->x = p->x + dx;
    p->y = p->y - dx;
}

void main(void)
{
    unsigned char i, sum;
    unsigned int w;
    origin.x = 7;
    origin.y = start;
    origin.tag[0] = 'a';
    origin.tag[1] = 'b';
    cursor = &origin;
    move(cursor, 5);
    res[0] = origin.x;
    w = origin.y;
    res[1] = w;
    res[2] = w >> 8;
    res[3] = cursor->tag[1];
    sum = 0;
    /* scan walks the table and ends one past its last element, so it is set again before its next
       use; the sum is 23. */
    scan = table;
    for (i = 0; i < 6; i++) {
        sum = sum + *scan;
        scan++;
    }
    res[4] = sum;
    res[5] = table[5];
    res[6] = word[1];
    /* Index 3 is the terminating zero of the string. */
    res[7] = word[3];
    scan = &table[2];
    res[8] = scan[1];
    *scan = 44;
    res[9] = table[2];
    /* Changes origin.y, since cursor still points at origin. */
    cursor->y = 0x1234;
    w = origin.y;
    res[10] = w >> 8;
    while (1) {
        asm clrwdt
    }
}
