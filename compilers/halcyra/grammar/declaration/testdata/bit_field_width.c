struct s {
  unsigned char f : 8;
} v;
//> t.c(2):  error: valid bit field size range is from 1 to 7
//> t.c(1):  error: failed to parse input file t.c
