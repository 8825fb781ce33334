extern int x;
static int x;
//> t.c(2):  error: mismatch in variable 'x' storage, variable with this name already declared on t.c:1 as 'extern'
