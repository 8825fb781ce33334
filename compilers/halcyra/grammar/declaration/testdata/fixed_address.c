unsigned char x @ 0xF80.3;
bit b @ 0xF80.4;
//= var: x 
//= var: b 
