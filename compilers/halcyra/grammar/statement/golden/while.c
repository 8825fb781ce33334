/* Counts n down: from 3 it breaks at 1 with a at 2. */
int n;
int a;
void f(void) {
  while (a = n, n) {
    n--;
    if (n == 2) continue;
    if (n == 1) break;
  }
}
