/* The dialect's own declarations: fixed addresses, rom strings, bits. */
unsigned char latch_b @ 0xF8A;
unsigned char flags @ 0x60;
bit ready @ 0x60.2;
rom char *banner = "ready";
int24 wide = 0x123456;
enum mode : unsigned char { IDLE, RUN = 5, STOP } state;
unsigned char buffer[16] @ 0x100;
//= var: latch_b 
//= var: ready 
//= var: banner 
//= var: wide 
//= var: state 
//= var: buffer 
