/* The dialect's message and assembly statements among C statements. */
int x;

void dialect(void) {
  _D "building dialect with x" + x;
  _W "value " + 5 + " of " + _typename(x);
  asm { movlw 5
        ; a comment line
        movwf _x
  }
  _asm { nop }
  asm nop
  asm ; a whole-line comment
  asm("movlw 1");
  x = 1, x++, --x;
  if (x) _D "nonzero";
  switch (int w = x + 1) {
    case 1: x = w;
  }
  if (int z = x) x += z;
  while (int n = x) x = n - 1;
}

int main(void) {
  dialect();
  return 0;
}
