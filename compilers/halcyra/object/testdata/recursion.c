/* A recursive sum whose n must survive the nested call. */
unsigned int sum;
unsigned int add_down(unsigned char n) {
  unsigned int rest;
  if (n == 0) return 0;
  rest = add_down(n - 1);
  return rest + n;
}
inline unsigned char twice(unsigned char v) { return v + v; }
void main(void) {
  unsigned char k;
  k = twice(3);
  /* k is 6, so sum becomes 6 + 5 + 4 + 3 + 2 + 1 = 21. */
  sum = add_down(k);
  do { k--; } while (k != 0);
  while (1) {}
}
