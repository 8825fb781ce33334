/* Loops with break, continue and every optional part. */
unsigned char table[8];
int total;

int sum_to(int n) {
  int s;
  int i;
  s = 0;
  /* Gives 10 for n = 4; for n below 1 the body is not entered and s stays 0. */
  for (i = 1; i <= n; i++)
    s += i;
  return s;
}

void loops(void) {
  int i, j;
  unsigned char k = 0;
  total = 0;
  while (total < 100) {
    total += 7;
    if (total & 1) continue;
    /* Taken at 98: 91 is also above 90 but odd, so the continue above comes first. */
    if (total > 90) break;
  }
  do {
    k++;
    /* Goes to the test k < 20, not to the loop's top. */
    if (k == 3) continue;
    table[k & 7] = k;
  } while (k < 20);
  for (int m = 0, q = 1; m < 4; m++, q <<= 1)
    total += q;
  for (i = 0, j = 10; i < j; ++i, --j) {
    if (i == 2) continue;
    for (;;) {
      if (j > 5) break;
      j++;
    }
  }
  for (;;)
    break;
  while (k)
    while (k > 10) k--;
  do k--; while (k > 1)
  ;
  for (i = 0; i < 3; i++) ;
  while (0) {}
  total = sum_to(4);
}
