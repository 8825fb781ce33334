enum E { A, B, } e;
//> t.c(1):  error: identifier expected
