/* Sets y twice over: x = 1 gives 1, then 3. */
int x;
int y;
void f(void) {
  if (x) y = 1;
  if (x > 2) y = 2; else if (x) y = 3; else y = 4;
}
