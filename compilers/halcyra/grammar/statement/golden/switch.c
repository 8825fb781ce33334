/* Falls from case 1 into case 2, so x = 1 leaves y at 2. */
int x;
int y;
void f(void) {
  switch (x) {
    case 1: y = 1;
    case 2: y = 2; break;
    default: y = 0;
  }
}
