int counter;
int broken(;
