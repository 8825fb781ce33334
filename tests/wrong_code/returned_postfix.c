/* return x++ and return x--: the caller gets the value before the step,
   and the step lands, for locals, globals, parameters and elements. */
#include <system.h>

unsigned char res[64] @ 0x100;

unsigned int gw;
unsigned char gc;
signed char gs;
unsigned char ga[3];
unsigned long wide;

unsigned int local_down(void)
{
    unsigned int v = 0x5BEC;
    return v--;
}

unsigned char global_up(void)
{
    return gc++;
}

unsigned int global_word_up(void)
{
    return gw++;
}

signed char signed_down(void)
{
    return gs--;
}

unsigned char parameter_up(unsigned char p)
{
    return p++;
}

unsigned char element_up(unsigned char i)
{
    return ga[i]++;
}

unsigned int widened_return(unsigned char k)
{
    /* With k = 0 the caller gets 0 in both bytes; stepping first would wrap k to 255 and return
       0x00FF. */
    return k--;
}

void main(void)
{
    unsigned int r;
    r = local_down();
    res[0] = r;
    res[1] = r >> 8;
    gc = 7;
    res[2] = global_up();
    res[3] = gc;
    /* The step from 0x01FF carries into the high byte: wide gets 0x01FF while gw ends at 0x0200. */
    gw = 0x01FF;
    wide = global_word_up();
    res[4] = wide;
    res[5] = wide >> 8;
    res[6] = gw;
    res[7] = gw >> 8;
    gs = -128;
    /* The returned -128 is sign-extended into r as 0xFF80, so res[9] is 0xFF. */
    r = signed_down();
    res[8] = r;
    res[9] = r >> 8;
    res[10] = gs;
    res[11] = parameter_up(41);
    ga[0] = 1; ga[1] = 2; ga[2] = 255;
    res[12] = element_up(2);
    res[13] = ga[2];
    /* ga[2] wrapped from 255 to 0 in the call above, so the sum is 0 + 2, leaving ga[2] at 1 and
       ga[1] at 3. */
    res[14] = element_up(2) + element_up(1);
    res[15] = ga[1];
    res[16] = ga[2];
    r = widened_return(0);
    res[17] = r;
    res[18] = r >> 8;
    while (1) {
        asm clrwdt
    }
}
