/* Loops and branches over bytes, each intermediate in a variable of its
   own width. check: total evens last steps */
unsigned char total;
unsigned char evens;
unsigned char last;
unsigned char steps;
unsigned char i;
unsigned char v;

void main(void)
{
    total = 0;
    evens = 0;
    for (i = 0; i < 10; i++) {
        total += i;
        if ((i & 1) == 0)
            evens++;
    }
    v = 200;
    steps = 0;
    while (v != 0) {
        v >>= 1;
        steps++;
    }
    last = i;
    if (total == 45)
        last += 100;
    else
        last = 0;
}
