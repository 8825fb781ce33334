// results: short, unsigned char, short, u32
// Calls that only follow a return never run: the functions they named go
// from the program, and what is left of the calls' code must not name
// their return values or parameters.
unsigned char g;
signed char after_return(void) { return -5; }
short scaled(u32 p0, short p1) { return (short)(p0 * 3) - p1; }
short early(signed char p0) {
  u32 x;
  x = 7;
  if (p0 != 1) {
    return p0 + 100;
  }
  return p0;
  x = after_return();
  g = scaled(x, p0 + 1);
  return (short)x;
}
void compute(void) {
  g = 9;
  r0 = early(-3);
  r1 = g;
  r2 = early(1);
  r3 = 123456;
}
