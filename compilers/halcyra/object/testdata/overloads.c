/*
 * Overloads and template instances at char and int width, beside a long return.
 */
#pragma optimize "02"
#pragma clock_freq 8000000
int g[3] = {1, 2, 3};
struct P { char x; int y; } pt = {4, 5};
char f(char a) { return a; }
int f(int a) { return a; }
long wide(void) { return 70000; }
template <class T> T id(T x) { T y; y = x; return y; }
void main(void) {
  char c; int i; long l;
  static int once = 7;
  c = 3; i = 4;
  c = f(c); i = f(i);
  /* The first call deduces T as int; the second names char. */
  i = id(i); c = id<char>(c);
  l = wide();
  while (1) {}
}
