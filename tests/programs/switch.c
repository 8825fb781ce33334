/* A dense switch in a loop. check: r0 r1 r2 r3 r4 r5 r6 r7 */
unsigned char r0;
unsigned char r1;
unsigned char r2;
unsigned char r3;
unsigned char r4;
unsigned char r5;
unsigned char r6;
unsigned char r7;
unsigned char k;
unsigned char v;

void main(void)
{
    for (k = 0; k < 8; k++) {
        switch (k) {
        case 0: v = 11; break;
        case 1: v = 22; break;
        case 2: v = 33; break;
        case 3: v = 44; break;
        case 4: v = 55; break;
        case 5: v = 66; break;
        default: v = 99; break;
        }
        if (k == 0) r0 = v;
        if (k == 1) r1 = v;
        if (k == 2) r2 = v;
        if (k == 3) r3 = v;
        if (k == 4) r4 = v;
        if (k == 5) r5 = v;
        if (k == 6) r6 = v;
        if (k == 7) r7 = v;
    }
}
