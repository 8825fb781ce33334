/* Prototypes, definitions, storage words, function-pointer parameters and
   unnamed parameters: plain C, read by the function grammar one
   declaration after another. */
int f(void);
int f(void) { return 1; }
static int s(int a, char b);
extern int e(int);
static int s(int a, char b) { return a + b; }
void g(int (*cb)(int, char c), int (*)(int, char));
unsigned char h(unsigned char *p, const char *q);
long k(long x, short y) { return x + y; }
void v();
void v(void) { }
inline int in(int x) { return x * 2; }
int main(void) { return f() + s(1, 2); }
