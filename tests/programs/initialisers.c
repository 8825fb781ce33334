/* Initial values of globals: a brace list shorter than its array, a
   string sizing its array, a struct (its word first, so that the host
   lays it out alike) and scalars from expressions.
   check: t s p n w */
unsigned char t[4] = {1, 2, 3};
char s[] = "AB";
struct P {
    int b;
    unsigned char a;
} p = {-2, 7};
unsigned char n = 3 + 4;
int w = -300;

void main(void)
{
    n = n + 1;
}
