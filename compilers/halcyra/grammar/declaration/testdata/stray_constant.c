int a;
1.5
//> t.c(2):  error: unexpected constant '1.5'
