#!/usr/bin/env python3
"""Writes the mixed_sign_compare_N.c and mixed_sign_constant_compare_N.c
programs of this folder: comparisons of operands of different widths or
signs, each of the six operators as a value (one bit of a result byte) and
as a condition (another byte), every pair of a function of its own.

usage: mixed_sign_compare.py FOLDER"""
import sys
T = {  # name: (C type, bits, signed)
  'sc': ('signed char', 8, True), 'uc': ('unsigned char', 8, False),
  'si': ('int', 16, True), 'ui': ('unsigned int', 16, False),
  'sl': ('long', 32, True), 'ul': ('unsigned long', 32, False)}
def common(a, b):
    (_, ab, asg), (_, bb, bsg) = a, b
    if ab < 16: ab, asg = 16, True
    if bb < 16: bb, bsg = 16, True
    bits = max(ab, bb)
    signed = not ((ab == bits and not asg) or (bb == bits and not bsg))
    return {(16, True): 's16', (16, False): 'u16', (32, True): 's32', (32, False): 'u32'}[(bits, signed)]
HEAD = r'''#include <system.h>

unsigned char res[64] @ 0x100;

#ifdef _ARDIX
#define CMP(T, a, op, b) ((a) op (b))
#else
/* The host's int has 32 bits: its operands take the type C gives them at
   the PIC's widths. */
typedef int s16;
typedef unsigned int u16;
typedef long s32;
typedef unsigned long u32;
#define CMP(T, a, op, b) ((T)(a) op (T)(b))
#endif
/* The six comparisons as values, one bit each, and as conditions. */
#define VALUE(k, T, a, b) \
    t = CMP(T, a, <, b); \
    t += t; t |= CMP(T, a, <=, b); \
    t += t; t |= CMP(T, a, >, b); \
    t += t; t |= CMP(T, a, >=, b); \
    t += t; t |= CMP(T, a, ==, b); \
    t += t; t |= CMP(T, a, !=, b); \
    res[k] = t
#define CONDITION(k, T, a, b) \
    t = 0; \
    if (CMP(T, a, <, b)) t |= 1; \
    if (CMP(T, a, <=, b)) t |= 2; \
    if (CMP(T, a, >, b)) t |= 4; \
    if (CMP(T, a, >=, b)) t |= 8; \
    if (CMP(T, a, ==, b)) t |= 16; \
    if (CMP(T, a, !=, b)) t |= 32; \
    res[k] = t
'''
def program(doc, decls, pairs):
    out = ['/* ' + doc + ' */', HEAD, decls, 'unsigned char t;', '']
    k = 0
    for a, ta, b, tb in pairs:
        c = common(T[ta], T[tb])
        out.append('void pair%d(void)' % (k // 2))
        out.append('{')
        out.append('    VALUE(%d, %s, %s, %s);' % (k, c, a, b))
        out.append('    CONDITION(%d, %s, %s, %s);' % (k + 1, c, a, b))
        out.append('}')
        out.append('')
        k += 2
    assert k <= 64, k
    out += ['void main(void)', '{']
    out += ['    pair%d();' % i for i in range(k // 2)]
    out += ['    while (1) {', '        asm clrwdt', '    }', '}', '']
    return '\n'.join(out)
DOC1 = """Comparisons of two variables of different types (written by
   mixed_sign_compare.py): both operands take C's common type, chars and
   int promoted to int, of one width the unsigned one, a long over an
   unsigned int. The signed variables are negative, the unsigned ones have
   their top bit set."""
DOC2 = """Comparisons of operands of one width and different signs, of equal
   bits (written by mixed_sign_compare.py), and with constants of their
   written type: ui == si is 0xFFFF == 0xFFFF, ui < -1 compares with 0xFFFF,
   sl < 0xFFFFFFFFUL is unsigned, uj < -1L a long comparison."""
names = list(T)
# variables: the signed ones negative, the unsigned ones with the top bit set
decls = '''signed char sc = -1;
unsigned char uc = 0x80;
int si = -1;
unsigned int ui = 0x8000;
long sl = -1;
unsigned long ul = 0x80000000;'''
pairs = [(a, a, b, b) for a in names for b in names if a != b]
for n in range(3):
    open(sys.argv[1] + '/mixed_sign_compare_%d.c' % (n + 1), 'w').write(program(
        DOC1, decls, pairs[n::3]))
# equal bit patterns, and constants with their written type
decls2 = '''signed char sc = -1;
unsigned char uc = 0xFF;
int si = -1;
unsigned int ui = 0xFFFF;
long sl = -1;
unsigned long ul = 0xFFFFFFFF;
unsigned int uj = 0x8000;
unsigned long uk = 0x80000000;'''
cp = [('ui','ui','si','si'), ('si','si','ui','ui'), ('ul','ul','sl','sl'), ('ul','ul','si','si'),
      ('ul','ul','sc','sc'), ('ui','ui','sc','sc'), ('uc','uc','sc','sc'), ('sl','sl','ui','ui'),
      ('ui','ui','-1','si'), ('-1','si','ui','ui'), ('uj','ui','-1','si'), ('ul','ul','-1','si'),
      ('uk','ul','-1L','sl'), ('sl','sl','0xFFFFFFFFUL','ul'), ('si','si','0x8000','ui'),
      ('sc','sc','0xFFU','ui'), ('uc','uc','-1','si'), ('sl','sl','0xFFFFU','ui'),
      ('si','si','0xFFFFFFFF','ul'), ('uj','ui','0L','sl'), ('uj','ui','-1L','sl'),
      ('0','si','uj','ui'), ('si','si','65535U','ui'), ('sc','sc','0xFFFFU','ui'),
      ('-1L','sl','ui','ui'), ('uk','ul','0','si'), ('si','si','0U','ui'), ('sl','sl','0UL','ul'),
      ('sc','sc','200','si'), ('uc','uc','-200','si'), ('uj','ui','-32768','sl'), ('uk','ul','-0x7FFFFFFFL','sl'),
      ('sc','sc','255','si')]
for n in range(3):
    open(sys.argv[1] + '/mixed_sign_constant_compare_%d.c' % (n + 1), 'w').write(program(
        DOC2, decls2, cp[n::3]))
