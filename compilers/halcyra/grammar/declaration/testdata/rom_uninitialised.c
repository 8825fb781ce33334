rom char *p;
//> t.c(1):  error: rom variable must be initialised
