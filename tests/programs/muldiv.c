/* '*', '/' and '%' and their assignments at 8, 16 and 32 bits, signed and
   unsigned, by variables and constants, each intermediate in a variable of
   its own width. check: p8 p16 sp q_neg d_pow u_shift u_quot u_rem i_quot
   i_rem i_quot2 i_rem2 l_prod l_quot m_rem x_acc i_acc c_acc k_acc */
unsigned char a;
unsigned char b;
signed char c;
unsigned int x;
unsigned int y;
int i;
int j;
unsigned long l;
long m;

unsigned char p8;
unsigned int p16;
int sp;
int q_neg;
int d_pow;
unsigned int u_shift;
unsigned int u_quot;
unsigned int u_rem;
int i_quot;
int i_rem;
int i_quot2;
int i_rem2;
unsigned long l_prod;
unsigned long l_quot;
long m_rem;
unsigned int x_acc;
int i_acc;
signed char c_acc;
unsigned char k_acc;

void main(void)
{
    a = 200;
    b = 7;
    c = -1;
    x = 40000;
    y = 300;
    i = -1234;
    j = 37;
    l = 100000;
    m = -70000;
    p8 = a * b;
    p16 = a * b;
    sp = c * 3;
    q_neg = i / 4;
    d_pow = -7;
    d_pow = d_pow / 4;
    u_shift = x / 8;
    u_quot = x / y;
    u_rem = x % y;
    i_quot = i / j;
    i_rem = i % j;
    i_quot2 = i / -5;
    i_rem2 = 1234 % j;
    l_prod = l * 3;
    l_quot = l / 7;
    m_rem = m % 9;
    x_acc = x;
    x_acc *= 3;
    x_acc /= 7;
    x_acc %= 1000;
    i_acc = i;
    i_acc *= 8;
    i_acc /= -3;
    i_acc %= 100;
    c_acc = c;
    c_acc *= 5;
    c_acc /= 2;
    k_acc = b;
    k_acc *= 9;
    k_acc %= 10;
}
