/* 16-bit and mixed-width arithmetic, each intermediate in a variable of its
   own width. check: w_sum w_diff w_and w_neg s_wide w_acc */
unsigned int x;
unsigned int y;
signed char s;
unsigned int w_sum;
unsigned int w_diff;
unsigned int w_and;
signed int w_neg;
signed int s_wide;
unsigned int w_acc;

void main(void)
{
    x = 0x1234;
    y = 0x0FF1;
    s = -5;
    w_sum = x + y;
    w_diff = y - x;
    w_and = x & y;
    w_neg = -x;
    s_wide = s;
    w_acc = x;
    w_acc += y;
    w_acc -= 0x0100;
}
