/* Statements over bytes and words: loops with break and continue, nested
   ifs, switch with fall-through, stacked labels and default, ?: as a
   value, local initialisers and a return from inside a loop. check: sum
   odd evens cases chosen picks ticks nest n skipped kind flag paren spins init
   found never w */
unsigned char sum;
unsigned char odd;
unsigned char evens;
unsigned char cases;
unsigned char chosen;
unsigned char picks;
unsigned char ticks;
unsigned char nest;
unsigned char found;
unsigned char never;
unsigned char skipped;
unsigned char kind;
unsigned char flag;
unsigned char paren;
unsigned char spins;
unsigned char init;
int big;
unsigned char i;
unsigned char j;
unsigned char v;
unsigned char n;
int w;

void main(void)
{
    sum = 0;
    for (i = 0; i < 20; i++) {
        if (i == 15)
            break;
        /* Odd values are skipped, so sum is 0 + 2 + ... + 14 = 56. */
        if ((i & 1) != 0)
            continue;
        sum += i;
    }

    n = 1;
    do {
        n = n + 2;
    } while (n < 9);
    odd = n;

    evens = 0;
    v = 0;
    while (v < 12) {
        if (v > 3) {
            if ((v & 1) == 0)
                evens++;
            else if (v == 7)
                evens += 10;
        } else {
            evens += 20;
        }
        v++;
    }

    cases = 0;
    for (v = 0; v < 8; v++) {
        switch (v) {
        case 1:
            /* No break here: v = 1 adds 1, then falls through to add 2. Over the loop cases
               reaches 40 + 3 + 2 + 30 + 80 = 155, which fits a byte. */
            cases += 1;
        case 2:
            cases += 2;
            break;
        case 3:
        case 4:
        case 5:
            cases += 10;
            break;
        default:
            cases += 40;
        }
    }

    picks = 0;
    for (v = 0; v < 6; v++) {
        chosen = v > 2 ? 3 : 4;
        picks += chosen;
    }

    ticks = 0;
    for (v = 0; v < 5; v++) {
        switch (v) {
        case 2:
            /* Goes to the next pass of the for and misses ticks++, while the break below leaves
               only the switch; ticks ends at 4. */
            continue;
        default:
            break;
        }
        ticks++;
    }

    nest = 0;
    for (i = 0; i < 4; i++)
        for (j = 0; j < 10; j++) {
            if (j == i)
                break;
            nest++;
        }

    n = 0;
    while (1) {
        n++;
        if (n >= 7)
            break;
    }

    v = 0;
    skipped = 0;
    do {
        v++;
        /* In a do loop continue jumps to the test, so 3 is left out and skipped is 18. v ends at
           6, which the inner switch, flag and paren below depend on. */
        if (v == 3)
            continue;
        skipped += v;
    } while (v < 6);

    big = 1000;
    kind = 0;
    switch (big) {
    case 1000:
        kind = 1;
        switch (v) {
        case 6:
            kind += 10;
            break;
        default:
            kind += 20;
        }
        /* The inner break leaves only the inner switch; without this one kind would change from 11
           to 2. */
        break;
    case 1001:
        kind = 2;
    }

    flag = 0;
    if ((v > 3 ? v : 0) == 6)
        flag = 1;
    paren = (v) + 2;
    paren = paren + (v < 3 ? 1 : 40);

    spins = 0;
    for (;;) {
        spins += 3;
        if (spins > 10)
            break;
    }

    {
        unsigned char a = 5;
        int b = a + 300;
        char s[] = "AB";
        b = b - 200;
        /* 305 - 200 is 105, and sizeof(s) is 3 with the terminator, giving 108. */
        init = b + sizeof(s);
    }

    w = 0;
    found = 0;
    never = 0;
    for (i = 0; i < 50; i++) {
        w = w + 300;
        if (w > 2000) {
            /* w first exceeds 2000 at 2100, with i at 6; the return then ends main, so never stays
               0. */
            found = i;
            return;
        }
    }
    never = 1;
}
