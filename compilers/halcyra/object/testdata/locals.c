/* Nested loops and function statics leave their values in result. */
unsigned char result[4];
unsigned char counter(void) {
  static unsigned char calls = 0;
  static int table[3] = {10, 20, 30};
  calls++;
  result[3] = table[1];
  return calls;
}
void main(void) {
  unsigned char i, j, n;
  int m[2][2] = {1, 2, 3, 4};
  n = 0;
  for (i = 0; i < 3; i++) {
    for (j = 0; j < 2; j++) {
      if (j == i) continue;
      /* Skipping j == i leaves 1 + 1 + 2 = 4 counts. */
      n++;
    }
  }
  result[0] = n;
  result[1] = counter();
  result[2] = counter();
  /* Replaces the 20 that counter() stored here with 3. */
  result[3] = m[1][0];
  while (1) {}
}
