// results: unsigned char, unsigned char, unsigned char, short
// A struct template whose members point to its own instance: a list of
// nodes walked through them. The host reads the instances as plain structs.
#ifdef _HALCYRA
template <class T> struct node { T value; node<T> *next; };
#define NODE_UC node<unsigned char>
#define NODE_S node<short>
#else
struct node_uc { unsigned char value; struct node_uc *next; };
struct node_s { short value; struct node_s *next; };
#define NODE_UC struct node_uc
#define NODE_S struct node_s
#endif

NODE_UC a, b, c;

unsigned char total(NODE_UC *p) {
  unsigned char sum = 0;
  while (p) {
    sum = sum + p->value;
    p = p->next;
  }
  return sum;
}

void compute(void) {
  NODE_S s, t;
  a.value = 3; b.value = 4; c.value = 5;
  a.next = &b; b.next = &c; c.next = 0;
  r0 = total(&a);
  r1 = a.next->next->value;
  c.next = &a;
  r2 = c.next->next->next->value + b.next->next->value;
  s.value = -300; t.value = 1000; s.next = &t; t.next = 0;
  r3 = s.next->value + s.value;
}
