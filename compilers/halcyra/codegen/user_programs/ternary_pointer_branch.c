// results: signed char, signed char, signed char, signed char, short, short, u32, u32, short, unsigned char
// A branch of ?: that reads through a pointer has the pointed-to type: the
// other branch's value is not lost, nor is the choice.
signed char g3;
signed char c5;
signed char *gp0;
short w;
short *wp;
u32 big;
u32 *bp;
struct pair { unsigned char a; short m; } s;
struct pair *sp;
unsigned char *pa[2];
unsigned char **pp;
unsigned char nine;
signed char pick(long g2, short k) { return (g2 && k) ? *gp0 : c5; }
short pick_short(unsigned char g2) { return g2 ? *wp : -300; }
void compute(void) {
  gp0 = &g3;
  g3 = 7;
  c5 = 0x55;
  w = 1234;
  wp = &w;
  big = 3000000000UL;
  bp = &big;
  r0 = pick(0, 5);
  r1 = pick(1, 5);
  r2 = pick(1, 0);
  r3 = g3 > 5 ? c5 : *gp0;
  r4 = pick_short(0);
  r5 = pick_short(2);
  r6 = c5 ? *bp : 1;
  r7 = c5 ? 1 : *bp;
  s.m = 700;
  sp = &s;
  r8 = c5 ? sp->m : -1;
  nine = 9;
  pa[1] = &nine;
  pp = &pa[1];
  r9 = c5 ? **pp : 1;
}
