// results: unsigned char, unsigned char, unsigned char, unsigned char, unsigned char, unsigned short
// A switch on what a pointer reaches selects by the pointee's value, of a
// char and of a short, in a function of its own too, and a case may change
// the pointee.
unsigned char m = 1, t;
unsigned char *gp;
unsigned short w = 300, *gw;

void step(void) {
  switch (*gp) {
  case 1:
    (*gp)--;
    break;
  case 0:
    t = t + 10;
  }
}

void compute(void) {
  gp = &m;
  gw = &w;
  t = 0;
  switch (*gp) {
  case 1:
    t = 9;
  }
  r0 = t;
  step();
  r1 = m;
  step();
  r2 = t;
  switch (*gw) {
  case 300:
    t = 4;
    break;
  default:
    t = 5;
  }
  r3 = t;
  switch (*gp + 2) {
  case 2:
    t = 6;
  }
  r4 = t;
  *gw = 7;
  switch (*gw) {
  case 7:
    w = 70;
  }
  r5 = w;
}
