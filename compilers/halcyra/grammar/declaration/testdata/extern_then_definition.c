extern int x;
int x = 5;
//= var: x 
