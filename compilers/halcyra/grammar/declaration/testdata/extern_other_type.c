extern int x;
char x;
//> t.c(2):  error: mismatch in variable 'x' type, variable with this name already declared on t.c:1
