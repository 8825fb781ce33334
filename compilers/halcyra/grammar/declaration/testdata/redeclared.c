int x;
int x;
//> t.c(2):  error: failed to add variable 'x', variable with this name already declared on t.c:1
