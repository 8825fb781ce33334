// results: unsigned char, unsigned short, u32, unsigned char, unsigned char, unsigned char, short, unsigned char, unsigned char, unsigned char, unsigned char, unsigned short, unsigned char, unsigned char, unsigned char
// Members written through pointers: plain stores, compound forms, steps,
// bit-fields, nested members, a pointer reached through a pointer, and
// stores whose value is itself read through another pointer.
struct inner { unsigned char a; unsigned short w; };
struct rec { unsigned char first; unsigned short word; unsigned long wide; struct inner in;
             unsigned char bits : 3; unsigned char more : 5; short s; unsigned char arr[3]; };
struct link { unsigned char tag; struct rec *target; };

struct rec g1, g2;

void fill(struct rec *p, unsigned char v) {
  p->first = v;
  p->word = 1000 + v;
  p->wide = 100000;
  p->in.a = v + 1;
  p->in.w = 40000;
  p->bits = 5;
  p->more = 17;
  p->s = -200;
  p->arr[0] = 1;
  p->arr[2] = v;
}

void compute(void) {
  struct rec *p = &g1, *q = &g2;
  struct link l;
  struct link *lp = &l;
  unsigned char i = 1;
  fill(p, 10);
  fill(q, 20);
  p->first += 3;
  r0 = g1.first;
  p->word -= q->word;
  r1 = g1.word;
  p->wide += p->word;
  r2 = g1.wide;
  p->in.a = q->in.a;
  r3 = g1.in.a;
  p->bits = q->bits + 1;
  r4 = g1.bits;
  p->more = 30;
  r5 = g1.more + g1.bits;
  p->s = q->s * 2;
  r6 = g1.s;
  p->arr[i] = q->arr[2] + 4;
  r7 = g1.arr[1];
  p->first++;
  ++p->in.a;
  r8 = g1.first;
  r9 = g1.in.a;
  l.tag = 0;
  l.target = q;
  lp->target->first = 77;
  lp->target->in.w = 65000;
  lp->tag = 9;
  r10 = g2.first;
  r11 = g2.in.w;
  r12 = l.tag;
  *(&p->first) = 5;
  r13 = g1.first;
  q->in.a = p->first + q->first;
  r14 = g2.in.a;
}
