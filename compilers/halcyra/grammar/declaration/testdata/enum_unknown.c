enum F f;
//> t.c(1):  error: unknown enum 'F
