int a;
{ }
//> t.c(2):  error: unexpected '{'
//> t.c(2):  error: failed to parse input file t.c
