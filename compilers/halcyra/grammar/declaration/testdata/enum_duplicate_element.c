enum E { A, A } e;
//> t.c(1):  error: element 'A' already exists
