// results: u32, u32, u32, u32, u32, u32, u32, unsigned char, unsigned char, u32
// A constant of 2^31 or more is unsigned: shifted right it takes zeros in
// from the left, and it divides and compares as an unsigned value.
void compute(void) {
  unsigned char n;
  u32 x;
  u32 y;
  unsigned char b;
  n = 26;
  x = 4294967294UL >> n;
  r0 = x;
  n = 4;
  x = 0x80000000 >> n;
  r1 = x;
  x = 3000000000UL >> n;
  r2 = x;
  x = 100000UL >> n;
  r3 = x;
  x = 4294967294UL << n;
  r4 = x;
  n = 200;
  y = n;
  x = 4294967294UL / y;
  r5 = x;
  x = 4294967294UL % y;
  r6 = x;
  b = 3000000000UL > y;
  r7 = b;
  y = 3000000001UL;
  b = y > 3000000000UL;
  r8 = b;
  x = y / 3000000000UL;
  r9 = x;
}
