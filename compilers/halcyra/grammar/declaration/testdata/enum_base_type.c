enum E : unsigned char { X = 5, Y } v;
//= var: v 
