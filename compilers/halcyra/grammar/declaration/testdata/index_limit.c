unsigned char big[300];
//> t.c(1):  error: total number of array elements can not exceed 0x100 (use -idx 2 compiler command line argument to remove this restriction)
