/* Variables of a named enumeration declared apart from its definition,
   global and local, assigned, compared and read into ints; and variables
   declared with the enumeration that defines their type.
   check: r1 r2 r3 r4 */
enum colour { RED, GREEN = 5, BLUE };
enum colour c;
enum level { LOW = 2, HIGH = 7 } g;
int r1;
int r2;
int r3;
int r4;

void main(void)
{
    enum colour d;
    enum step { ONE = 1, TWO } e;
    c = BLUE;
    d = GREEN;
    r1 = c;
    r2 = d;
    r3 = 0;
    if (c == BLUE)
        r3 = 1;
    if (d != GREEN)
        r3 = r3 + 10;
    g = HIGH;
    e = TWO;
    r4 = g + e + 10;
    if (g == LOW)
        r4 = 0;
}
