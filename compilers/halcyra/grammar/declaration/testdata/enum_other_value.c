enum E { A = 1 };
enum E { A = 2 };
//> t.c(2):  error: data type 'E' already defined on t.c:1
