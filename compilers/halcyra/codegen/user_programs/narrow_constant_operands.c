// results: short, short, short, short, short, short, short, short, short, short, short, short, short, short, i32, i32, i32, short, short, short
// A constant takes the narrowest type that holds its value, but it keeps
// that value against a wider or signed operand: 100 / d with int d is an
// int, 200 & s with signed char s keeps the high bits of 200 clear. A
// divisor of the other signedness divides as C does: 200 / s is -66.
void compute(void) {
  short d;
  unsigned char c;
  signed char s;
  i32 l;
  d = -7;
  c = 200;
  s = -3;
  l = -70000;
  r0 = 100 / d;
  r1 = 100 % d;
  r2 = 100 / s;
  r3 = 200 / s;
  r4 = 200 % s;
  r5 = c / d;
  r6 = c / -7;
  r7 = -100 / c;
  r8 = 200 & s;
  r9 = 200 | s;
  r10 = 200 ^ s;
  r11 = -3 & c;
  r12 = 100 - d;
  c = 8;
  r13 = 100 << c;
  r14 = 40000 / d;
  r15 = 100000 / l;
  r16 = 40000 % d;
  c = 200;
  r17 = c / s;
  r18 = c % s;
  r19 = (c / s) >> 1;
}
