/* Indexes past 127 into arrays of 16-bit elements, through the array and
   through a pointer: the scaled index keeps its high byte. (The linker
   places no array over 256 bytes, so only the translation runs this one.)
   check: r1 r2 r3 r4 */
int a[256];
unsigned char i;
int *p;
int r1;
int r2;
int r3;
int r4;

void main(void)
{
    i = 150;
    a[i] = 1234;
    r1 = a[150];
    p = a;
    p = p + i;
    r2 = *p;
    i = 130;
    a[i] = -7;
    p = a;
    r3 = p[i];
    i = 3;
    a[i] = 99;
    r4 = a[3];
}
