int a[0], b;
//> t.c(1):  error: zero array dimension
//= var: b 
