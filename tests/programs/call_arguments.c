/* Expressions as call arguments, each converted to the parameter's type.
   check: got1 got2 got3 */
unsigned char got1;
unsigned char got2;
unsigned char got3;
unsigned char a;
unsigned char b;

void take(unsigned char x)
{
    got1 = got2;
    got2 = got3;
    got3 = x;
}

void main(void)
{
    a = 5;
    b = 250;
    take(a - 1);
    take(a | 0x80);
    take(a + b + 10);
}
