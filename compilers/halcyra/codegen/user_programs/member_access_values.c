// results: unsigned char, unsigned char, unsigned short, unsigned char, u32, short, unsigned char, unsigned char, unsigned char, unsigned char, unsigned char, unsigned char, unsigned short, unsigned char, unsigned char, unsigned char, short, unsigned char
// Members and elements away from the start of their variables, handed to
// the operators as they are: each operator must reach the part at its
// offset, not the variable's first byte.
struct inner { unsigned char lo; unsigned short mid; unsigned char hi; };
struct outer { unsigned char head; struct inner in; unsigned long big; short s; };
struct flags { unsigned char pad; unsigned char a : 3; unsigned char b : 4; unsigned char c : 1; };
struct pair { unsigned char x, y; };

unsigned char twice(unsigned char v) { return v + v; }

void compute(void) {
  struct outer o = {1, {2, 300, 4}, 70000, -5};
  struct flags f = {9, 5, 11, 1};
  struct pair ps[3] = {{1, 2}, {3, 4}, {5, 6}};
  unsigned char k = 3;
  r0 = o.in.hi + o.in.lo;
  r1 = o.in.hi * k - o.head;
  r2 = o.in.mid + o.in.hi;
  r3 = (o.in.mid >> 4) & o.in.hi;
  r4 = o.big + o.in.mid;
  r5 = o.s * o.in.hi;
  o.in.hi += o.in.lo;
  r6 = o.in.hi;
  o.in.lo <<= 2;
  r7 = o.in.lo | o.head;
  r8 = ~o.in.hi;
  r9 = ps[2].y - ps[1].x;
  ps[1].y ^= ps[2].x;
  r10 = ps[1].y;
  r11 = f.b + f.a + f.c;
  f.b = f.a + 2;
  r12 = f.b * 16 + f.pad;
  ++o.in.hi;
  r13 = o.in.hi;
  r14 = twice(o.in.hi);
  r15 = 0;
  if (o.in.hi > o.in.lo) r15 = 1;
  if (ps[2].y == 6 && f.c) r15 = r15 + 2;
  r16 = -o.s;
  r17 = o.in.hi == 9 ? o.in.lo : ps[2].x;
}
