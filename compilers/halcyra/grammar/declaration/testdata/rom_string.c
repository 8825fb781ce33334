rom char *p = "hi";
//= var: p 
