#include "defs.h"

/* a small unit the C/C++ translation takes whole */
char table[COUNT];
unsigned long ticks;

void idle(void) {
}
