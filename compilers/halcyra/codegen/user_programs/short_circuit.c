// results: unsigned char, unsigned char, unsigned char, unsigned char, unsigned char, unsigned char, unsigned char, unsigned char, unsigned short, unsigned char
// && and || as values and as conditions: the right operand runs only when
// the left one leaves the outcome open, nested forms and constant operands
// included.
unsigned char calls;

unsigned char count(unsigned char v) {
  calls = calls + 1;
  return v;
}

void compute(void) {
  unsigned char a = 3, b = 0, c = 7;
  unsigned short total = 0;
  unsigned char i;
  calls = 0;
  r0 = a && count(b);
  r1 = b && count(a);
  r2 = calls;
  r3 = (a || count(0)) + (b || count(c));
  r4 = calls;
  r5 = (a && b) || (c && count(a));
  r6 = (a > 2 && c < 8) && !(b || 0);
  r7 = 1 && a;
  for (i = 0; i < 10 && total < 30; i++)
    if ((i & 1) || i == 4) total = total + i;
  r8 = total;
  r9 = calls;
}
