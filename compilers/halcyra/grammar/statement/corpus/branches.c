/* Branches, switch with fall-through, goto and labels. */
int state;
long acc;

char classify(int v) {
  if (v < 0)
    return -1;
  else if (v == 0)
    return 0;
  else if (v < 10) {
    return 1;
  } else
    return 2;
}

void branches(int v) {
  int t = v * 2;
  switch (v) {
    case 0:
      /* No break follows: v == 0 goes on to state += 2 and reaches 3. */
      state = 1;
    case 1:
    case 2:
      state += 2;
      break;
    default:
      state = 0;
      break;
    /* The label folds to 7, for which t is 14, so the inner switch takes its case 14. */
    case 3 + 4:
      switch (t) {
        case 14: acc = acc + 1; break;
        default: ;
      }
      break;
    case 'A':
      { int inner = 5; state = inner; }
      break;
  }
  if (v) ; else state = 3;
  if (state = v, state) acc++;
  goto skip;
  state = 99;
skip:
  again: if (acc > 5) { acc--; goto again; }
  {
    {
      ;;;
    }
  }
  return;
}
