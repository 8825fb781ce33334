/* Adds 0 and 2 to s, as continue still reaches i++. */
int s;
void f(void) {
  for (int i = 0; i < 3; i++) {
    if (i == 1) continue;
    s = s + i;
  }
  for (;;) break;
}
