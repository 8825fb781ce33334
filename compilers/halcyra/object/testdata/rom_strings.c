/* Reads rom strings through globals, a parameter, a local and a cast literal. */
rom char *greeting = "hello";
rom char *table = "\x10\x20\x30";
unsigned char result[4];
unsigned char at(rom char *s, unsigned char i) { return s[i]; }
void main(void) {
  rom char *local = "hello";
  result[0] = greeting[1];
  result[1] = at(table, 2);
  result[2] = at("xyz", 1);
  /* 'b' + 'h' is 98 + 104 = 202, which still fits the byte. */
  result[3] = ((rom char *)"ab")[1] + local[0];
}
