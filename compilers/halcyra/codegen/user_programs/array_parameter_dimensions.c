// results: short, short, unsigned char, short, short, u32
// A parameter written with two or more dimensions takes the array the
// caller passes: it is a pointer to the first element that indexes rows.
short sum(short m[2][3]) {
  short s;
  unsigned char i;
  unsigned char j;
  s = 0;
  for (i = 0; i < 2; i++)
    for (j = 0; j < 3; j++)
      s = s + m[i][j] * (i + 1);
  return s;
}
unsigned char pick(unsigned char t[][2][2], unsigned char k) {
  return t[k][1][0];
}
short last_of_row(short m[][3], unsigned char i) {
  short *row;
  row = m[i];
  return row[2];
}
void store(u32 w[2][2], unsigned char i, unsigned char j, u32 v) {
  w[i][j] = v;
}
void compute(void) {
  short a[2][3];
  unsigned char b[3][2][2];
  u32 w[2][2];
  unsigned char i;
  unsigned char j;
  for (i = 0; i < 2; i++)
    for (j = 0; j < 3; j++)
      a[i][j] = i * 10 + j;
  for (i = 0; i < 12; i++)
    b[i / 4][(i / 2) % 2][i % 2] = i;
  w[0][0] = 0;
  w[0][1] = 0;
  w[1][0] = 0;
  w[1][1] = 0;
  r0 = sum(a);
  r1 = a[1][2];
  r2 = pick(b, 2);
  r3 = last_of_row(a, 1);
  r4 = last_of_row(a, 0);
  store(w, 1, 0, 0x12345678);
  r5 = w[1][0];
}
