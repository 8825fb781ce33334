// results: unsigned char, unsigned char, unsigned char, unsigned char, unsigned char, unsigned char, unsigned char, unsigned char, unsigned char, unsigned char, unsigned char, unsigned char, unsigned char, unsigned char, unsigned char, unsigned char
// A case label is converted to the selector's promoted type: 0x8000, 1 << 15
// and 32768 are -32768 for an int selector, 0xFFFF is -1, -1 is 0xFFFF for
// an unsigned one and 0x80000000 is the least long. A char selector is
// promoted to int, so 0x1FF and 200 stay out of its range while 0x100FF is
// 255 and 0xFFFF is -1. A 24-bit selector keeps its 24 bits. The host's
// int is wider and it has no 24-bit type: it is given each label as the
// target converts it.
#ifdef _HALCYRA
#define I16(v) (v)
#define U16(v) (v)
#define U24(v) (v)
typedef unsigned int24 u24;
#else
#define I16(v) ((short)(v))
#define U16(v) ((unsigned short)(v))
#define U24(v) ((v) & 0xFFFFFF)
typedef uint32_t u24;
#endif

short s, *ps;
unsigned short us;
unsigned char uc;
signed char sc;
i32 l;
u32 ul;
u24 w;

short same(short v) { return v; }

unsigned char pick(signed char v) {
  switch (v) {
  case I16(200): return 1;
  case I16(-56): return 2;
  case I16(0xFFFF): return 3;
  }
  return 4;
}

void compute(void) {
  s = -32768;
  ps = &s;
  switch (s) { case I16(0x8000): r0 = 1; break; default: r0 = 2; }
  switch (*ps) { case I16(1 << 15): r1 = 1; break; default: r1 = 2; }
  switch (same(s)) { case I16(32768): r2 = 1; break; case 0: r2 = 3; break; default: r2 = 2; }
  s = -1;
  switch (s + 0) { case I16(0xFFFF): r3 = 1; break; default: r3 = 2; }
  us = 0xFFFF;
  switch (us) { case U16(-1): r4 = 1; break; default: r4 = 2; }
  switch ((unsigned short)(us - 0x7FFF)) { case U16(-32768): r5 = 1; break; default: r5 = 2; }
  uc = 0xFF;
  switch (uc) { case I16(0x1FF): r6 = 1; break; case I16(0xFF): r6 = 2; break; default: r6 = 3; }
  switch (uc) { case I16(-1): r7 = 1; break; case I16(0x100FF): r7 = 2; break; default: r7 = 3; }
  r8 = pick(-56) + 16 * pick(-1);
  sc = -56;
  r9 = pick(sc) + 16 * pick((signed char)200);
  l = 0x80000000;
  switch (l) { case 0x80000000: r10 = 1; break; default: r10 = 2; }
  l = -1;
  switch (l * 1) { case 0xFFFFFFFF: r11 = 1; break; default: r11 = 2; }
  ul = 0xFFFFFFFF;
  switch (ul) { case -1: r12 = 1; break; default: r12 = 2; }
  ul = 0x80000000;
  switch (ul >> 0) { case -2147483647 - 1: r13 = 1; break; default: r13 = 2; }
  w = 0xFFFFFF;
  switch (w) { case U24(-1): r14 = 1; break; default: r14 = 2; }
  switch (w) { case U24(0x1FFFFFF): r15 = 1; break; case 0: r15 = 3; break; default: r15 = 2; }
}
