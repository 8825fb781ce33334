#include "defs.h"

int main(void) {
  counter = 1 +;
  return 0;
}
