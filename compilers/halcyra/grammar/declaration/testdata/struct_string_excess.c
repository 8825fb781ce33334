struct S { char *p; char c; };
struct S s = {"ab", 3, 4};
struct T { char a[2]; char d; };
struct T t = {"abc", 5};
//> t.c(2):  error: too many initialisers
//> t.c(4):  error: too many initialisers
