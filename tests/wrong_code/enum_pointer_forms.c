/* Pointers to enum objects: the address of an enum variable, an array
   element and a member, stores and reads through the pointer, an element
   at an offset and at a run-time index, a pointer stepped and compared, a
   pointer parameter the callee writes and reads through, a pointer member,
   a pointer to an enum of another base type, what a pointer reaches
   incremented, a pointer to such a pointer and a typedef of one. */
#include <system.h>

unsigned char res[64] @ 0x100;

enum E { E1, E2, E3, E4 = 0x1234 };
enum W { W1 = 40000, W2 = 3 };
struct S { unsigned char k; enum E *pe; enum E own; };
typedef enum E *EP;

#ifdef __cplusplus
/* The host's C++ has no ++ on an enum; C steps its integer. Its postfix
   form is told by a parameter of the host's own int. */
enum E &operator++(enum E &x) { return x = (enum E)(x + 1); }
#undef int
enum E operator++(enum E &x, int) { enum E old = x; x = (enum E)(x + 1); return old; }
#define int short
#endif

enum E e = E2;
enum E arr[4] = { E1, E2, E3, E4 };
enum E *pe;
enum E *qe;
enum W w = W1;
enum W *pw;
struct S s;
unsigned char i;
enum E **ppe;
EP tp;

void set(enum E *p) { *p = E3; }
enum E get(enum E *p) { return *p; }
void put_at(enum E *p, unsigned char n) { p[n] = E4; }

void main(void)
{
    enum E local = E4;
    enum E *lp;
    pe = &e;
    res[0] = *pe;
    *pe = E3;
    res[1] = e;
    set(&e);
    e = E1;
    set(pe);
    res[2] = e;
    res[3] = get(&arr[1]);
    pe = arr;
    res[4] = pe[2];
    res[5] = pe[3] >> 8;
    i = 1;
    pe[i] = E3;
    res[6] = arr[1];
    put_at(arr, 0);
    res[7] = arr[0] & 0xFF;
    pe = &arr[1];
    pe++;
    res[8] = *pe;
    pe += 1;
    res[9] = *pe >> 8;
    qe = &arr[3];
    res[10] = pe == qe;
    res[11] = pe != &arr[2];
    lp = &local;
    res[12] = *lp & 0xFF;
    *lp = E2;
    res[13] = local;
    s.pe = &s.own;
    *s.pe = E3;
    res[14] = s.own;
    s.own = E2;
    res[15] = *s.pe;
    pw = &w;
    res[16] = *pw >> 8;
    *pw = W2;
    res[17] = w;
    res[18] = *pw + 1;
    e = E1;
    pe = &e;
    (*pe)++;
    res[19] = e;
    ++*pe;
    res[20] = e;
    res[21] = (*pe)++;
    res[22] = e;
    ppe = &pe;
    **ppe = E2;
    res[23] = e;
    tp = &arr[2];
    *tp = E1;
    res[24] = arr[2] + 5;
    res[25] = tp[1] == E4;
    while (1) {
        asm clrwdt
    }
}
