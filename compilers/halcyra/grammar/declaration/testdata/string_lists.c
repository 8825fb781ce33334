char t[][4] = {"abc","de"};
//= var: t 
