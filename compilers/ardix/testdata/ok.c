#include "defs.h"

/* a small unit */
int add(int a, int b) {
  return a + b;
}

int main(void) {
  counter = add(1, COUNT);
  return 0;
}
