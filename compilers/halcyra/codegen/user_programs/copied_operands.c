// results: short, short, unsigned char, short, unsigned short, u32, short, unsigned char, short, short, unsigned char, short
// Operators whose bodies copy their operands into locals of their own before
// reading them: the same variable on both sides, a variable the expression
// writes too, operands behind pointers and in arrays and structures, a sum
// tested at once, and running totals in a loop.
struct pair {
  short a;
  short b;
};
short g1;
short g2;
unsigned char gc;
short table[4];
struct pair gp;
void compute(void) {
  short s;
  short t;
  short* p;
  unsigned char c;
  unsigned char d;
  unsigned short u;
  u32 y;
  unsigned char i;
  g1 = 1234;
  g2 = -567;
  r0 = g1 + g2;
  r1 = g1 + g1;
  gc = 200;
  c = 100;
  r2 = gc + c;
  s = 30;
  s = s + g1;
  t = s - g2;
  r3 = t;
  p = &g2;
  u = 65000;
  u = u + *p;
  r4 = u;
  y = 100000;
  y = y + g1;
  y = y + y;
  r5 = y;
  table[0] = 5;
  table[1] = 7;
  table[2] = table[0] + table[1];
  table[3] = table[2] - table[0];
  r6 = table[3] + table[2];
  d = 0;
  if (gc + c == 300) d = 1;
  c = gc - 200;
  if (c + gc) d = d + 2;
  r7 = d;
  gp.a = 11;
  gp.b = gp.a + 31;
  gp.a = gp.b + gp.a;
  r8 = gp.a;
  s = 0;
  for (i = 0; i < 4; i++) s = s + table[i];
  r9 = s;
  c = 3;
  d = c;
  c = c + d;
  d = d + c;
  r10 = d;
  *p = *p + g1;
  r11 = g2;
}
