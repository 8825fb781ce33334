// results: u32, unsigned char, short, u32, u32
u32 a[4] = {1, 2, 3, 4};
u32 w = 10;
u32 *gp;
unsigned char c = 0x35;
unsigned char *gc;
short k = -300;
short *kp;
unsigned char i = 2;

// A value computed from what a pointer reaches, -(*p) or ~(*p), stored
// through another pointer or into an element at a variable index.
void compute(void) {
  gp = &w;
  gc = &c;
  kp = &k;
  a[i] = -(*gp);
  r0 = a[2];
  *gc = ~(*gc);
  r1 = c;
  *kp = -(*kp);
  r2 = k;
  a[*gp & 3] = ~(*gp);
  r3 = a[2];
  a[i + 1] = -(*gp) + 0;
  r4 = a[3];
}
