extern int a[];
int a[4];
//= var: a 
