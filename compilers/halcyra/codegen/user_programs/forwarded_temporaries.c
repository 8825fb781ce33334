// results: unsigned char, unsigned char, short, unsigned char, short, unsigned char, u32, unsigned char
unsigned char ua = 200, ub = 7, uc;
short s = -300, t;
unsigned char *pc;
short *ps;
unsigned char k;
u32 big = 0x12345678;

// Values that pass through temporaries on their way to a variable, with
// reads and writes of that variable through pointers close by, and 8-bit
// results of arithmetic done at int width (their high bytes unused).
void compute(void) {
  pc = &uc;
  uc = 3;
  ua = ua + ub;
  *pc = *pc + ua;
  r0 = uc;
  uc = ua - ub;
  r1 = (unsigned char)(uc * 3 + *pc);
  ps = &t;
  t = s;
  *ps = *ps - 1;
  r2 = t + (short)(ua ^ 0x55);
  for (k = 0; k < 5; ++k) uc = (unsigned char)(uc + k) << 1;
  r3 = uc;
  r4 = (short)(ua << 2) + (short)(ub >> 1);
  r5 = ua > ub ? (unsigned char)(ua - ub) : (unsigned char)(ub - ua);
  big = big + uc;
  r6 = big;
  r7 = (unsigned char)(big >> 8) + *pc;
}
