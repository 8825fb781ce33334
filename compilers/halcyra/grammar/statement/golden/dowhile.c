/* Runs a do loop whose continue goes on to the test. */
int n;
void f(void) {
  do {
    n++;
    if (n == 3) continue;
  }
  while (n < 5);
}
