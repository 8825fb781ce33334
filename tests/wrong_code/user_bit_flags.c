/* Flags and modes in bit-fields, as device programs keep them: set,
   cleared, toggled, stepped, tested in conditions, negated, used as an
   index, assigned in a chain and packed into a byte, and a bool as an
   index. A step (++, --) changed the whole byte that holds the field, a
   test, !, -, ~ or an index read the whole byte, and an assignment's value
   was the field shifted into its place. */
#include <system.h>

unsigned char res[64] @ 0x100;

struct status {
    unsigned char ready : 1;
    unsigned char error : 1;
    unsigned char mode : 3;
    unsigned char level : 3;
};

struct status st;
struct status *sp = &st;
unsigned char table[8] = { 10, 11, 12, 13, 14, 15, 16, 17 };
bool on;

unsigned char pack(const struct status *s)
{
    return s->ready | (s->error << 1) | (s->mode << 2) | (s->level << 5);
}

void main(void)
{
    unsigned char i, n = 0;
    st.ready = 1;
    st.mode = 6;
    st.level = 7;
    res[0] = pack(&st);
    st.level = st.level + 1;
    res[1] = st.level;
    sp->error = !sp->error;
    res[2] = pack(sp);
    for (i = 0; i < 10; i++) {
        st.mode++;
        if (st.mode == 2 || (st.error && st.mode > 5)) n++;
    }
    res[3] = n;
    res[4] = st.mode;
    sp->ready = 0;
    res[5] = st.ready ? 0xAA : 0x55;
    st.mode = 0x1F;
    res[6] = st.mode;
    res[7] = pack(&st);
    st.mode = 2;
    st.level = 5;
    res[8] = !st.ready;
    res[9] = -st.mode;
    res[10] = ~st.mode;
    res[11] = table[st.mode];
    res[12] = sp->level--;
    res[13] = st.mode--;
    res[14] = ++sp->mode;
    res[15] = pack(&st);
    if (!st.error) res[16] = 1; else res[16] = 2;
    res[17] = st.error && st.ready;
    on = 1;
    res[20] = st.mode = st.level = 3;
    res[21] = pack(&st);
    res[22] = (sp->level = 6) + 1;
    res[18] = table[on];
    table[on] = 0x44;
    res[19] = table[1];
    while (1) {
        asm clrwdt
    }
}
