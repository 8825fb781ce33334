// results: unsigned char, unsigned char, unsigned char, short, unsigned char, unsigned char
// A pointer whose own level is const is initialised once and then read,
// written through and passed on like any other.
unsigned char ga[3] = {10, 20, 30};
unsigned char * const gp = ga;
short w = -5;

unsigned char second(unsigned char *p) { return p[1]; }

void compute(void) {
  unsigned char b = 7;
  unsigned char * const q = &b;
  short * const pw = &w;
  unsigned char * const * pq = &q;
  *q = 9;
  r0 = b;
  gp[2] = 33;
  r1 = ga[2];
  r2 = second(gp);
  *pw = *pw - 2;
  r3 = w;
  r4 = **pq;
  r5 = (q == &b) + (gp == ga);
}
