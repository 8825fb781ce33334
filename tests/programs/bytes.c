/* Byte arithmetic and logic, each intermediate in a variable of its own
   width. check: r_and r_or r_xor r_sum r_diff r_shl r_shr r_inc r_cmp */
unsigned char a;
unsigned char b;
unsigned char r_and;
unsigned char r_or;
unsigned char r_xor;
unsigned char r_sum;
unsigned char r_diff;
unsigned char r_shl;
unsigned char r_shr;
unsigned char r_inc;
unsigned char r_cmp;

void main(void)
{
    a = 0x37;
    b = 0xC5;
    r_and = a & b;
    r_or = a | b;
    r_xor = a ^ b;
    r_sum = a + b;
    r_diff = a - b;
    r_shl = a << 2;
    r_shr = b >> 3;
    r_inc = b;
    r_inc++;
    r_cmp = a < b;
}
