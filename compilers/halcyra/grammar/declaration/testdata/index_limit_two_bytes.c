unsigned char big[300];
//$ -idx 2
//= var: big 
