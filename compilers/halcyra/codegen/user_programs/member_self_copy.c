// results: unsigned char, unsigned char, unsigned char, unsigned short, unsigned short, unsigned char, unsigned char, unsigned char, short, unsigned char, unsigned short, unsigned char, unsigned char, unsigned char, unsigned char
// One member (or element) of a variable copied to another of the same
// variable, which shares the variable and differs by the offset.
struct st { unsigned char m0, m1, m2; };
struct sw { unsigned short w0, w1; };
struct sa { unsigned char m0; unsigned char m1[2]; };
struct ss { short s0; short s1; };
struct st gs = {5, 7, 9};

void locals(void) {
  struct st l = {1, 2, 3};
  l.m2 = l.m0;
  r9 = l.m2 + l.m1;
}

void global_members(void) {
  gs.m1 = gs.m2;
  gs.m0 = gs.m0;
  r11 = gs.m0;
  r12 = gs.m1;
}

void compute(void) {
  struct st s = {5, 7, 9};
  struct st u = {1, 2, 3};
  struct sw w = {1000, 2000};
  struct sa a = {4, {6, 8}};
  struct ss n = {-300, 12};
  unsigned short v;
  unsigned char c;
  unsigned char arr[4] = {113, 1, 2, 3};
  s.m1 = s.m0;
  r0 = s.m1;
  r1 = s.m2;
  u.m1 = s.m2;
  r2 = u.m1;
  w.w1 = w.w0;
  r3 = w.w1;
  r4 = w.w0;
  a.m1[0] = a.m0;
  r5 = a.m1[0];
  r6 = a.m1[1];
  s.m2 = (signed int)(s.m0 + 0);
  r7 = s.m2;
  n.s1 = n.s0;
  r8 = n.s1;
  locals();
  v = 0x1234;
  v = (unsigned char)v;
  r10 = v;
  global_members();
  c = 3;
  c = c;
  r13 = c;
  arr[3] = arr[0];
  r14 = arr[3];
}
