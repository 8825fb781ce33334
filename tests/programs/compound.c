/* Compound assignments, bits set and toggled by constants, and signed bytes
   mixed into words, each intermediate in a variable of its own width.
   check: w_or w_xor w_sum s_or c_sum c_xor c_or k_true k_false n_inc */
unsigned int w_or;
unsigned int w_xor;
unsigned int w_sum;
int s_or;
unsigned char c_sum;
unsigned char c_xor;
unsigned char c_or;
unsigned char k_true;
unsigned char k_false;
unsigned char n_inc;
signed char sc;
unsigned char uc;

void main(void)
{
    w_or = 0x1234;
    w_or |= 0x0480;
    w_xor = 0x1234;
    w_xor ^= 0x00FF;
    w_sum = 0x00FF;
    w_sum += 5;
    w_sum += 1;
    sc = -2;
    s_or = 0x0100;
    s_or |= sc;
    c_sum = 200;
    c_sum += 100;
    c_xor = 0x0F;
    c_xor ^= sc;
    c_or = 1;
    c_or |= sc;
    uc = 255;
    k_true = 0;
    if (uc + 1)
        k_true = 1;
    k_false = 1;
    if (sc ^ -2)
        k_false = 0;
    n_inc = 0;
    uc = 0xFE;
    while (++uc)
        n_inc++;
}
