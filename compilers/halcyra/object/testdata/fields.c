/* Bit-fields, a union, an enum and a pointer typedef, with a store and load through a pointer. */
struct flags { unsigned char a : 3; unsigned char b : 5; unsigned char c : 4; int d; };
union both { long whole; unsigned char bytes[4]; };
struct flags f = {5, 17, 9, -300};
union both u = {0x12345678};
enum colour { red, green = 5, blue };
enum colour paint;
typedef int *int_pointer;
int_pointer where;
int value @ 0x120;
int copy;
void main(void) {
  /* blue follows green = 5, so paint becomes 6. */
  paint = blue;
  where = &value;
  *where = 7;
  copy = *where;
  while (1) {}
}
