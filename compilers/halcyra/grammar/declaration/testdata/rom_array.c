rom char t[4] = {1,2,3,4};
//> t.c(1):  error: rom variable must be of 'char *' type
