/* Variables of a named enumeration declared apart from its definition,
   global and local, assigned, compared and read into ints.
   check: r1 r2 r3 */
enum colour { RED, GREEN = 5, BLUE };
enum colour c;
int r1;
int r2;
int r3;

void main(void)
{
    enum colour d;
    c = BLUE;
    d = GREEN;
    r1 = c;
    r2 = d;
    r3 = 0;
    if (c == BLUE)
        r3 = 1;
    if (d != GREEN)
        r3 = r3 + 10;
}
