/* Loops, switch, and calls by value and by reference. */
unsigned char res[16] @ 0x100;

unsigned char count;
unsigned int total;

unsigned char twice(unsigned char x)
{
    unsigned char y;
    y = x + x;
    return y;
}

/* Both parameters are references, so the caller's variables change; t keeps the old a while it is
   overwritten. */
void swap(unsigned char &a, unsigned char &b)
{
    unsigned char t;
    t = a;
    a = b;
    b = t;
}

/* The reference lets the sum build up in total, past eight bits: 0 through 24 add to 300, stored
   as 0x2C and 0x01. */
void add_to(unsigned int &sum, unsigned char step)
{
    sum = sum + step;
}

unsigned char classify(unsigned char v)
{
    unsigned char r;
    switch (v) {
    case 0:
        r = 10;
        break;
    case 1:
    case 2:
        r = 20;
        break;
    case 7:
        r = 70;
        break;
    default:
        r = 99;
    }
    return r;
}

void main(void)
{
    unsigned char i, a, b;
    unsigned int w;
    count = 0;
    for (i = 0; i < 10; i++)
        count = count + i;
    res[0] = count;
    i = 0;
    total = 0;
    while (i != 25) {
        add_to(total, i);
        i++;
    }
    res[1] = total;
    res[2] = total >> 8;
    i = 3;
    do {
        /* Three passes double 45 to 90, 180 and 360, which eight bits cut to 104. */
        count = twice(count);
        i--;
    } while (i != 0);
    res[3] = count;
    a = 5;
    b = 9;
    swap(a, b);
    res[4] = a;
    res[5] = b;
    res[6] = classify(0);
    res[7] = classify(2);
    res[8] = classify(7);
    res[9] = classify(3);
    w = 0;
    for (i = 0; i < 5; i++) {
        /* Skips only the addition, as i++ still runs; with the break at 4, passes 0, 1 and 3 leave
           300. */
        if (i == 2)
            continue;
        if (i == 4)
            break;
        w = w + 100;
    }
    res[10] = w;
    res[11] = w >> 8;
    while (1) {
        asm clrwdt
    }
}
