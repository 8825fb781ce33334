// results: short, short, short, u32, u32, unsigned char, unsigned char, short
// A compound assignment from an object reached through a pointer into an
// element at a variable index: the element's address is made once.
void compute(void) {
  short a[3];
  short v;
  short *p;
  u32 b[2];
  u32 w;
  u32 *q;
  unsigned char c[2];
  unsigned char x;
  unsigned char *pc;
  unsigned char i;
  i = 1;
  a[0] = 0x1234;
  a[1] = 0x5678;
  a[2] = 0x1111;
  v = 0x0F0F;
  p = &v;
  a[i] ^= *p;
  r0 = a[1];
  a[i] += *p;
  r1 = a[1];
  a[i] *= *p;
  r2 = a[1];
  b[0] = 1;
  b[1] = 0x12345678;
  w = 0xF0F0F0F0;
  q = &w;
  b[i] ^= *q;
  r3 = b[1];
  b[i] |= *q;
  r4 = b[1];
  c[0] = 3;
  c[1] = 0x55;
  x = 0x0F;
  pc = &x;
  c[i] ^= *pc;
  r5 = c[1];
  i = 0;
  a[i++] -= *p;
  r6 = i;
  r7 = a[0];
}
