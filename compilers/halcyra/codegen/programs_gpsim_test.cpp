// C programs, compiled by halcyra_pic18 for the PIC18F452 and by halcyra_pic16
// for the PIC16F877A (results in bank 2, structures and arrays in bank 3)
// and the enhanced-core PIC16F1823 at every optimisation level, linked by
// lintrel_picmicro and run in gpsim: each result must hold the bytes the
// host's C compiler computes for the same text (an inline callee writing
// its by-value parameter leaves the caller's variable as it was). Every
// intermediate has a typed variable of its own width, so the host's
// promotions change nothing; i32 and u32 stand for the 32-bit types of each
// side, u24 for the 24-bit one (its values stay within 24 bits). Objects
// placed with "@ address" sit there on the target, at the family's own
// address where a program names one; the host leaves the placement out.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "support/gputils_oracle.h"
#include "support/tool_run.h"

namespace tarvix {
namespace halcyra {
namespace {

const std::string kBin = TARVIX_BIN_DIR;

// A family's compiler, device, and where the results and `done` sit.
struct STarget {
  const char* name;
  unsigned family;  // its column in a program's addresses
  const char* compiler;
  const char* device;
  const char* processor;  // gpsim's name
  unsigned results;
  unsigned done;
  std::vector<std::string> flags;  // the compiler's, before the target
  const char* prelude;             // the first lines of the program
};

// The watchdog would reset the enhanced-core program before it ends. Its
// results lie from the start of bank 0: bank 1 holds only 32 bytes.
const STarget kTargets[] = {
    {"PIC18", 0, "halcyra_pic18", "PIC18F452", "p18f452", 0x300, 0x5F0, {}, ""},
    {"PIC16", 1, "halcyra_pic16", "PIC16F877A", "p16f877a", 0x120, 0x1EF, {}, ""},
    {"PIC16x", 2, "halcyra_pic16", "PIC16F1823", "p16f1823", 0x20, 0x7F, {"-16x"},
     "#pragma config WDTE = OFF\n"},
};
const size_t kFamilies = 3;

struct SResult {
  const char* type;
  int bytes;
};

// An address the program names, for each family in the order of kTargets:
// the target defines the name as it; the host drops "@ NAME".
struct SAddress {
  const char* name;
  unsigned at[kFamilies];
};

struct SProgram {
  const char* name;
  std::vector<SResult> results;  // r0, r1 ... in this order
  const char* body;              // functions, the last one "void compute(void)"
  const char* target_only = "";  // lines before the body on the target
  const char* host_only = "";    // and on the host
  std::vector<SAddress> addresses = {};
  const char* too_small = "";  // the family whose RAM cannot hold the program
};

const SProgram kPrograms[] = {
    {"widths",
     {{"short", 2}, {"i32", 4}, {"u32", 4}, {"unsigned char", 1}, {"signed char", 1},
      {"unsigned short", 2}, {"i32", 4}, {"short", 2}},
     "void compute(void) {\n"
     "  signed char sc; unsigned char uc; short s; unsigned short us; i32 l; u32 ul;\n"
     "  sc = -3; r0 = sc; r1 = sc; r2 = sc;\n"
     "  uc = 250; s = uc; r7 = s; l = uc; r6 = l;\n"
     "  s = -2; r3 = s; l = 0x12345678; r4 = l; us = l; r5 = us;\n"
     "  ul = 4000000000; l = ul; if (l) r6 = ul;\n"
     "}\n"},
    {"one_operand",
     {{"short", 2}, {"i32", 4}, {"unsigned char", 1}, {"unsigned char", 1}, {"signed char", 1},
      {"u32", 4}},
     "void compute(void) {\n"
     "  short s; short n; i32 l; i32 c; unsigned char z; unsigned char t; signed char m; u32 u;\n"
     "  s = 300; n = -s; r0 = n;\n"
     "  l = -70000; c = ~l; r1 = c;\n"
     "  z = 0; t = !z; r2 = t; t = !t; r3 = t;\n"
     "  m = -128; m = -m; r4 = m;\n"
     "  u = 1; u = -u; r5 = u;\n"
     "}\n"},
    {"branches_and_loops",
     {{"unsigned char", 1}, {"unsigned char", 1}, {"short", 2}, {"unsigned char", 1}},
     "void compute(void) {\n"
     "  unsigned char flag; unsigned char seen; short v;\n"
     "  flag = 0; seen = 0; v = 5;\n"
     "  if (flag) r0 = 1; else r0 = 2;\n"
     "  while (1) {\n"
     "    if (flag) break;\n"
     "    v = ~v;\n"
     "    flag = 1;\n"
     "  }\n"
     "  r1 = flag;\n"
     "  do {\n"
     "    if (seen) continue;\n"
     "    seen = 0x40;\n"
     "    v = -v;\n"
     "  } while (!seen);\n"
     "  r2 = v;\n"
     "  for (flag = 1; flag; flag = 0) {\n"
     "    if (!flag) r3 = 9; else r3 = 7;\n"
     "  }\n"
     "}\n"},
    {"calls",
     {{"unsigned char", 1}, {"short", 2}, {"i32", 4}, {"unsigned char", 1}, {"short", 2},
      {"short", 2}, {"short", 2}},
     "unsigned char copy_of(unsigned char v) { unsigned char w; w = v; return w; }\n"
     "short negated(short v) { v = -v; return v; }\n"
     "inline i32 widened(signed char v) { i32 w; w = v; return w; }\n"
     "inline unsigned char flipped(unsigned char v) {\n"
     "  if (v) return 0;\n"
     "  return 0x33;\n"
     "}\n"
     "void store(short v) { r4 = v; }\n"
     "inline short flip_own(short v) { v = ~v; return v; }\n"
     "void compute(void) {\n"
     "  unsigned char a; short s; signed char c;\n"
     "  a = 0x5A; r0 = copy_of(a);\n"
     "  s = 1234; r1 = negated(s);\n"
     "  c = -9; r2 = widened(c);\n"
     "  a = 0; r3 = flipped(a);\n"
     "  store(negated(s));\n"
     "  r5 = flip_own(s);\n"
     "  r6 = s;\n"
     "}\n"},
    {"element_operands",
     {{"unsigned char", 1}, {"short", 2}, {"unsigned char", 1}, {"unsigned char", 1},
      {"unsigned char", 1}},
     "void compute(void) {\n"
     "  unsigned char a[4]; short s[3];\n"
     "  a[0] = 1; a[1] = 0; a[2] = 0x0F; a[3] = 0;\n"
     "  s[0] = 5; s[1] = 0; s[2] = 300;\n"
     "  r0 = ~a[2]; r1 = -s[2]; r2 = !a[1];\n"
     "  r3 = 7; if (a[3]) r3 = 1;\n"
     "  r4 = 3; while (s[1]) { r4 = 4; break; }\n"
     "}\n"},
    {"pointer_conditions",
     {{"unsigned char", 1}, {"unsigned char", 1}},
     "unsigned char target;\n"
     "void compute(void) {\n"
     "  unsigned char* p;\n"
     "  p = &target; p = 0; r0 = 5; if (p) r0 = 1;\n"
     "  p = &target; r1 = 5; if (p) r1 = 2;\n"
     "}\n"},
    {"post_fix",
     {{"unsigned char", 1}, {"short", 2}, {"unsigned char", 1}, {"short", 2},
      {"unsigned char", 1}, {"short", 2}, {"unsigned char", 1}},
     "unsigned char bytes[3];\n"
     "short words[2];\n"
     "void compute(void) {\n"
     "  unsigned char a; short s; unsigned char* p; short* q;\n"
     "  a = 7; s = -1;\n"
     "  r0 = a++; r1 = s--; r2 = a; r3 = s;\n"
     "  bytes[0] = 10; bytes[1] = 20; bytes[2] = 30;\n"
     "  p = &bytes[0]; r4 = *p++; r6 = *p;\n"
     "  words[0] = 0x1FF; words[1] = 5;\n"
     "  q = &words[0]; r5 = (*q)++; r3 = words[0];\n"
     "}\n"},
    {"function_pointers",
     {{"unsigned char", 1}, {"unsigned char", 1}, {"unsigned char", 1}, {"unsigned char", 1},
      {"short", 2}, {"unsigned char", 1}, {"unsigned char", 1}, {"unsigned char", 1}},
     "unsigned char flip(unsigned char v) { unsigned char w; w = ~v; return w; }\n"
     "unsigned char same(unsigned char v) { return v; }\n"
     "short negated(short v) { short w; w = -v; return w; }\n"
     "void put(unsigned char v) { r3 = v; }\n"
     "typedef unsigned char (*op_t)(unsigned char);\n"
     "op_t chosen(unsigned char which) { op_t o; o = same; if (which) o = flip; return o; }\n"
     "op_t table[2];\n"
     "void compute(void) {\n"
     "  unsigned char i;\n"
     "  unsigned char (*f)(unsigned char); unsigned char (*g)(unsigned char);\n"
     "  short (*h)(short); void (*k)(unsigned char);\n"
     "  f = flip; r0 = f(0x0F);\n"
     "  g = f; f = same; r1 = g(0x30); r2 = f(0x30);\n"
     "  h = negated; r4 = h(300);\n"
     "  k = put; k(0x77);\n"
     "  r5 = chosen(1)(0x3C);\n"
     "  table[0] = flip; table[1] = same; i = 1;\n"
     "  r6 = table[0](0x0F); r7 = table[i](0x21);\n"
     "}\n"},
    // The structures lie in bank 3 on the PIC16F877A, where the pointer's
    // ninth bit (IRP) picks the bank. OBJECT starts in the last byte below a
    // 256-byte boundary (0xFF on the PIC16F877A, its bank 1 alias of 0x7F;
    // special registers follow up to 0x10F): the members beyond are reached
    // through a pointer whose high byte takes the carry. The PIC16F1823's
    // RAM cannot hold the structures and the results.
    {"members",
     {{"short", 2}, {"short", 2}, {"unsigned char", 1}, {"i32", 4}, {"i32", 4}, {"short", 2},
      {"short", 2}, {"unsigned char", 1}, {"unsigned char", 1}, {"short", 2}, {"short", 2},
      {"i32", 4}, {"short", 2}, {"i32", 4}, {"short", 2}, {"short", 2}, {"unsigned char", 1},
      {"short", 2}, {"short", 2}, {"short", 2}, {"unsigned char", 1}, {"unsigned char", 1},
      {"unsigned char", 1}, {"short", 2}, {"short", 2}, {"short", 2}, {"unsigned char", 1}},
     "struct In { unsigned char x; short y; };\n"
     "struct S {\n"
     "  unsigned char a; short b; unsigned char c[3]; struct In in; i32 l; unsigned char g[2][3];\n"
     "};\n"
     "struct Far { unsigned char a; unsigned char gap[16]; short b; struct In in; i32 l; };\n"
     "struct S s @ S_AT;\n"
     "struct S t[3] @ T_AT;\n"
     "void compute(void) {\n"
     "  struct S* p; unsigned char i; unsigned char j; short v; unsigned char k; short* w;\n"
     "  struct Far* f;\n"
     "  s.a = 7; s.b = -300; s.c[0] = 1; s.c[2] = 3; s.in.x = 9; s.in.y = 0x1234; s.l = 100000;\n"
     "  r0 = s.b; r1 = s.in.y; r2 = s.c[2];\n"
     "  p = &s;\n"
     "  r3 = p->l; p->l = -5; r4 = s.l;\n"
     "  p->in.y = 0x4321; r5 = s.in.y;\n"
     "  v = p->b; r6 = v;\n"
     "  i = 1; s.c[i] = 44; r7 = s.c[1];\n"
     "  k = p->c[2]; r8 = k;\n"
     "  t[1].b = 555; i = 2; t[i].b = 666; t[i].l = 77; r9 = t[1].b; r10 = t[2].b;\n"
     "  p = &t[i]; r11 = p->l;\n"
     "  f = OBJECT; f->a = 1; f->b = 0x2233; w = &f->in.y; *w = 0x4455; f->l = 0x66778899;\n"
     "  v = 0x100; f->b += v; --f->l; f->in.y++; f->a |= 0x80;\n"
     "  r12 = f->in.y; r13 = f->l; r14 = f->b; k = f->a; r26 = k;\n"
     "  w = &s.in.y; *w = 999; r15 = s.in.y;\n"
     "  p = &s; i = 2; k = p->c[i]; r16 = k; (*p).b = 4321; v = (*p).b; r17 = v;\n"
     "  p = &t[0]; i = 2; v = p[i].b; r18 = v; t[i].in.y = -9; i = 1; t[i].in.y = 5;\n"
     "  i = 2; v = t[i].in.y; r19 = v;\n"
     "  p = &s; i = 1; j = 2; p->g[i][j] = 0x3C; p->g[0][1] = 0x2D; k = s.g[1][2]; r20 = k;\n"
     "  k = p->g[0][1]; r21 = k; k = p->g[j - 1][i + 1]; r22 = k;\n"
     "  w = &p->in.y; *w = 11; r23 = s.in.y; i = 2; w = &t[i].b; *w = -7; r24 = t[2].b;\n"
     "  t->b = 31000; r25 = t[0].b;\n"
     "}\n",
     "unsigned char below @ BELOW_AT;\nunsigned char above[9] @ ABOVE_AT;\n"
     "#define OBJECT ((struct Far*)OBJECT_AT)\n",
     "struct Far object;\n#define OBJECT (&object)\n",
     {{"S_AT", {0x4E0, 0x1D0, 0}},
      {"T_AT", {0x520, 0x190, 0}},
      {"OBJECT_AT", {0x4FF, 0xFF, 0}},
      {"BELOW_AT", {0x4FF, 0x7F, 0}},
      {"ABOVE_AT", {0x510, 0x110, 0}}},
     "PIC16x"},
    {"bit_fields_and_unions",
     {{"unsigned char", 1}, {"unsigned char", 1}, {"unsigned char", 1}, {"unsigned char", 1},
      {"short", 2}, {"unsigned char", 1}, {"unsigned char", 1}, {"unsigned char", 1},
      {"unsigned char", 1}, {"unsigned char", 1}},
     "struct F { unsigned char lo : 3; unsigned char mid : 5; unsigned char x; };\n"
     "union U { short w; unsigned char b; };\n"
     "struct F f;\n"
     "void compute(void) {\n"
     "  union U u; struct F* p; unsigned char v;\n"
     "  f.x = 0x5A; f.lo = 5; f.mid = 12; v = 3; f.lo = v;\n"
     "  r0 = f.lo; r1 = f.mid; r2 = f.x;\n"
     "  f.mid = 31; r3 = f.mid;\n"
     "  u.w = 0x1234; r4 = u.w; r5 = u.b; u.b = 0x77; r6 = u.b;\n"
     "  p = &f; v = p->x; r7 = v; p->mid = 6; v = p->lo; r8 = v; r9 = f.mid;\n"
     "}\n"},
    // Element 200 of a short array lies 400 bytes in: the byte offset is
    // wider than the one-byte index. The linker places no object above 256
    // bytes, so on the target the array starts at AREA_AT, and elements 199
    // and 200 are read back through a variable over them. The arrays lie in
    // bank 3 on the PIC16F877A (IRP picks it); on the PIC16F1823 element 199
    // is 0x1F0, bank 3's alias of the common RAM at 0x70.
    {"pointers_and_elements",
     {{"unsigned char", 1}, {"short", 2}, {"unsigned char", 1}, {"short", 2}, {"short", 2},
      {"short", 2}, {"short", 2}, {"unsigned char", 1}, {"short", 2}, {"short", 2},
      {"unsigned char", 1}, {"short", 2}, {"short", 2}, {"short", 2}},
     "unsigned char a[10] @ A_AT;\n"
     "short m[3][4] @ M_AT;\n"
     "void compute(void) {\n"
     "  unsigned char* p; short* q; unsigned char x; short y; unsigned char i; unsigned char j;\n"
     "  unsigned char k;\n"
     "  a[4] = 250; p = &a[4]; x = 9; *p += x; r0 = a[4];\n"
     "  m[2][1] = 32767; q = &m[2][1]; y = -2; *q += y; r1 = m[2][1];\n"
     "  ++*p; r2 = *p; ++*q; r3 = *q;\n"
     "  i = 2; j = 3; m[i][j] = -1234; r4 = m[2][3]; m[1][0] = 77; i = 1; j = 0; r5 = m[i][j];\n"
     "  i = 2; j = 1; q = &m[i][j]; --*q; r6 = *q;\n"
     "  i = 7; a[i] = 0x81; p = &a[i]; --*p; r7 = a[7];\n"
     "  q = AREA; i = 200; q[i] = 0x1357; q[199] = 0x2468; r8 = RAW0 + (RAW1 << 8);\n"
     "  i = 199; r9 = q[i];\n"
     "  p = &a[0]; k = p[i - 192]; r10 = k;\n"
     "  q = &q[i]; ++q; r11 = *q;\n"
     "  i = 1; j = 2; m[1][2] = 40; m[2][1] = 2; r12 = m[i][j] + m[j][i];\n"
     "}\n",
     "unsigned char raw[4] @ RAW_AT;\n#define AREA ((short*)AREA_AT)\n#define RAW0 raw[2]\n"
     "#define RAW1 raw[3]\n",
     "short area[201];\n#define AREA area\n#define RAW0 ((unsigned char*)&area[200])[0]\n"
     "#define RAW1 ((unsigned char*)&area[200])[1]\n",
     {{"A_AT", {0x400, 0x190, 0xA0}},
      {"M_AT", {0x410, 0x1A0, 0x40}},
      {"AREA_AT", {0x100, 0x50, 0x62}},
      {"RAW_AT", {0x28E, 0x1DE, 0x70}}}},
    // ! of a pointer tests both of its bytes; a 24-bit value as a
    // condition tests all three; an object reached through a pointer is
    // loaded before it is tested.
    {"pointer_not_and_int24_conditions",
     {{"unsigned char", 1}, {"short", 2}, {"unsigned char", 1}, {"unsigned char", 1},
      {"unsigned char", 1}, {"unsigned char", 1}, {"unsigned char", 1}, {"unsigned char", 1},
      {"unsigned char", 1}},
     "unsigned char target;\n"
     "void compute(void) {\n"
     "  unsigned char* p; short s; u24 w;\n"
     "  p = &target; r0 = !p;\n"
     "  p = 0; s = !p; r1 = s;\n"
     "  r2 = 5; if (!p) r2 = 6;\n"
     "  r3 = p ? 1 : 2;\n"
     "  w = 0x10000; r4 = 1; if (w) r4 = 2;\n"
     "  w = 0; r5 = 1; if (w) r5 = 2;\n"
     "  w = 0x100; r6 = !w || p;\n"
     "  p = &target; target = 3; w = 0x20000; r7 = w && *p;\n"
     "  if (*p) r8 = 1; else r8 = 2;\n"
     "}\n"},
    // The right operand of && and || runs only when the left one leaves
    // the value open; calls and steps there show whether it ran.
    {"short_circuit",
     {{"unsigned char", 1}, {"unsigned char", 1}, {"short", 2}, {"i32", 4}, {"u32", 4},
      {"unsigned char", 1}, {"unsigned char", 1}, {"unsigned char", 1}, {"short", 2},
      {"unsigned char", 1}, {"unsigned char", 1}, {"short", 2}},
     "unsigned char calls;\n"
     "unsigned char bump(void) { calls = calls + 1; return calls; }\n"
     "unsigned char none(void) { calls = calls + 16; return 0; }\n"
     "void compute(void) {\n"
     "  unsigned char x; unsigned char z; short s; short y; i32 l; u32 u; unsigned char t;\n"
     "  calls = 0; x = 0; z = 3; s = -2; y = 10;\n"
     "  r0 = x && bump();\n"
     "  r1 = z || bump();\n"
     "  r2 = z && bump();\n"
     "  l = x || none(); r3 = l;\n"
     "  u = s && z; r4 = u;\n"
     "  if (x || ++y) r5 = 7; else r5 = 9;\n"
     "  if (z && ++y && x) r6 = 1; else r6 = 2;\n"
     "  t = (x && bump()) || (z && none()); r7 = t;\n"
     "  s = 0 && bump(); r8 = s;\n"
     "  r9 = 1 || bump();\n"
     "  r10 = calls; r11 = y;\n"
     "}\n"},
    // An inline callee's short circuit and conditional, expanded twice,
    // keep their own labels and temporaries in each copy.
    {"inline_branches",
     {{"unsigned char", 1}, {"unsigned char", 1}, {"short", 2}, {"short", 2},
      {"unsigned char", 1}},
     "unsigned char calls;\n"
     "unsigned char bump(void) { calls = calls + 1; return 1; }\n"
     "inline unsigned char both(unsigned char a, unsigned char b) {\n"
     "  unsigned char v;\n"
     "  { v = a && bump() && b; }\n"
     "  return v;\n"
     "}\n"
     "inline short pick(unsigned char c, short x, short y) { short v; v = c ? x : y; return v; }\n"
     "void compute(void) {\n"
     "  unsigned char z; short s;\n"
     "  calls = 0; z = 0; s = 300;\n"
     "  r0 = both(1, 1);\n"
     "  r1 = both(z, 1);\n"
     "  r2 = pick(z, s, -4);\n"
     "  r3 = pick(1, s, -4);\n"
     "  r4 = calls;\n"
     "}\n"},
    // Bools share bytes: a constant stored into one leaves its neighbours.
    {"packed_bools",
     {{"unsigned char", 1}, {"unsigned char", 1}, {"unsigned char", 1}, {"unsigned char", 1},
      {"unsigned char", 1}, {"unsigned char", 1}, {"unsigned char", 1}},
     "void compute(void) {\n"
     "  bool a; bool b; bool c; bool d;\n"
     "  a = 1; b = 0; c = 1; d = 0;\n"
     "  r0 = a; r1 = b; r2 = c; r3 = d;\n"
     "  b = 1; a = 0;\n"
     "  r4 = a; r5 = b;\n"
     "  if (c && b && !d) r6 = 1; else r6 = 2;\n"
     "}\n"},
    // Operands of every width, pointers and comparisons under && and ||,
    // nested and negated, and a conditional value used by an operator.
    {"logical_operand_types",
     {{"signed char", 1}, {"i32", 4}, {"unsigned char", 1}, {"unsigned char", 1},
      {"short", 2}, {"unsigned char", 1}, {"short", 2}, {"unsigned char", 1}},
     "unsigned char target;\n"
     "void compute(void) {\n"
     "  i32 l; u32 u; unsigned short us; signed char sc; short a; short b; unsigned char* p;\n"
     "  unsigned char* q; unsigned char x; short s;\n"
     "  l = 0x10000; us = 0x100; u = 0x80000000; sc = -1; a = -5; b = 7; p = &target; x = 0;\n"
     "  r0 = l && us;\n"
     "  r1 = u && sc;\n"
     "  r2 = p && x;\n"
     "  r3 = (a < b) || (b == 0);\n"
     "  s = (x || sc) && !(a > b && l); r4 = s;\n"
     "  r5 = !(p || x);\n"
     "  q = x ? p : 0; s = b + (q ? a : b); r6 = s;\n"
     "  q = x ? 0 : p; *q = 9; r7 = target;\n"
     "}\n"},
    // x++ and x-- give the old value and step the object: variables of
    // every width, objects reached through pointers, pointers themselves
    // and a loop condition.
    {"postfix_steps",
     {{"unsigned char", 1}, {"unsigned char", 1}, {"short", 2}, {"short", 2}, {"i32", 4},
      {"i32", 4}, {"short", 2}, {"short", 2}, {"unsigned char", 1}, {"unsigned char", 1},
      {"unsigned char", 1}, {"unsigned char", 1}, {"short", 2}},
     "short st; unsigned char uc; short arr[2];\n"
     "void compute(void) {\n"
     "  unsigned char x; short s; i32 l; short* q; unsigned char* p; unsigned char k;\n"
     "  unsigned char n;\n"
     "  x = 5; s = -1; l = 65535; st = 0x1FF; uc = 0xFF; q = &st; p = &uc; n = 0;\n"
     "  r0 = x++; r1 = x;\n"
     "  r2 = s--; r3 = s;\n"
     "  r4 = l++; r5 = l;\n"
     "  r6 = (*q)++; r7 = st;\n"
     "  r8 = (*p)--; r9 = uc;\n"
     "  k = 0; while (k++ < 3) n = n + 1; r10 = n; r11 = k;\n"
     "  arr[0] = 1; arr[1] = 7; q = arr; p = 0; q++; r12 = *q;\n"
     "}\n"},
    // ?: evaluates its condition and then one branch only.
    {"conditional_operator",
     {{"short", 2}, {"short", 2}, {"i32", 4}, {"unsigned char", 1}, {"unsigned char", 1},
      {"short", 2}, {"i32", 4}, {"unsigned char", 1}, {"signed char", 1}, {"unsigned char", 1}},
     "unsigned char calls;\n"
     "short twice(short v) { calls = calls + 1; v = v + v; return v; }\n"
     "void up(void) { calls = calls + 16; }\n"
     "void down(void) { calls = calls + 64; }\n"
     "void compute(void) {\n"
     "  unsigned char c; short a; short b; i32 l; unsigned char u; signed char sc; short s;\n"
     "  calls = 0; c = 1; a = 300; b = -5; sc = -3;\n"
     "  s = c ? a : b; r0 = s;\n"
     "  c = 0;\n"
     "  s = c ? twice(a) : twice(b); r1 = s;\n"
     "  l = c ? a : sc; r2 = l;\n"
     "  u = (a && c) ? 5 : 6; r3 = u;\n"
     "  if (c ? 0 : b) r4 = 4; else r4 = 8;\n"
     "  s = c ? 1 : (b ? 2 : 3); r5 = s;\n"
     "  l = 1 ? a : twice(b); r6 = l;\n"
     "  r7 = calls;\n"
     "  sc = c ? a : sc; r8 = sc;\n"
     "  c ? up() : down(); c = 1; c ? up() : down(); r9 = calls;\n"
     "}\n"},
    // Structures and unions of any size are copied whole: between
    // variables and elements, and through pointers (a constant or a
    // variable index, *p, p->m), by pieces of four, two and one bytes.
    {"structure_copies",
     {{"short", 2}, {"unsigned char", 1}, {"short", 2}, {"unsigned char", 1},
      {"unsigned char", 1}, {"short", 2}, {"unsigned char", 1}, {"short", 2}, {"short", 2},
      {"unsigned char", 1}, {"short", 2}, {"unsigned char", 1}, {"short", 2}, {"short", 2}},
     "struct S3 { unsigned char a; short b; };\n"
     "struct S5 { unsigned char c[5]; };\n"
     "union U3 { unsigned char b[3]; short w; };\n"
     "struct S7 { short x; union U3 u; unsigned char z; unsigned char f : 3; };\n"
     "struct S3 t[3];\n"
     "struct S7 m;\n"
     "void compute(void) {\n"
     "  struct S3 s; struct S3* p; struct S5 a; struct S5 b; struct S7 n; struct S7* q;\n"
     "  union U3 w; unsigned char i;\n"
     "  s.a = 0x11; s.b = -1234;\n"
     "  t[1] = s; r0 = t[1].b; r1 = t[1].a;\n"
     "  t[0].a = 7; t[0].b = 300; s = t[0]; r2 = s.b;\n"
     "  b.c[0] = 1; b.c[2] = 3; b.c[4] = 5; a = b; r3 = a.c[4]; r4 = a.c[2];\n"
     "  p = &t[2]; s.b = 0x2345; *p = s; r5 = t[2].b;\n"
     "  t[2].a = 0x66; s = *p; r6 = s.a;\n"
     "  i = 1; t[i] = s; r7 = t[1].b;\n"
     "  m.x = 0x1111; m.u.b[0] = 0x78; m.u.b[1] = 0x56; m.u.b[2] = 0x34; m.z = 9; m.f = 5;\n"
     "  n = m; r8 = n.u.w + n.x; r9 = n.z + n.f;\n"
     "  q = &m; n.u.w = -3; n.f = 2; *q = n; r10 = m.u.w; r11 = m.f + m.z;\n"
     "  i = 2; t[i].b = 777; s = t[i]; r12 = s.b;\n"
     "  w = m.u; r13 = w.w;\n"
     "}\n"},
    // A structure of 20 bytes, one in another, as an argument by value and
    // as a return value; both sides through pointers.
    {"structure_values",
     {{"i32", 4}, {"short", 2}, {"unsigned char", 1}, {"short", 2}, {"i32", 4},
      {"unsigned char", 1}, {"short", 2}, {"unsigned char", 1}, {"short", 2}, {"short", 2},
      {"unsigned char", 1}},
     "struct In { unsigned char x; short y; };\n"
     "struct Big { i32 l; struct In in; unsigned char g[2][3]; short e; unsigned char k[3]; };\n"
     "struct Big big;\n"
     "struct Big other;\n"
     "short sum(struct In v) { short w; w = v.y + v.x; return w; }\n"
     "struct In made(unsigned char x) { struct In v; v.x = x; v.y = 1000; return v; }\n"
     "void compute(void) {\n"
     "  struct Big* p; struct Big* q; struct In in; struct In* r;\n"
     "  big.l = 0x01020304; big.in.x = 5; big.in.y = -6; big.g[1][2] = 0x3C; big.e = 0x7777;\n"
     "  big.k[2] = 0x99;\n"
     "  other = big; r0 = other.l; r1 = other.in.y; r2 = other.g[1][2];\n"
     "  p = &big; q = &other; big.e = 0x1234; big.l = -8; *q = *p; r3 = other.e; r4 = other.l;\n"
     "  r5 = other.k[2];\n"
     "  in.x = 3; in.y = 40; p->in = in; r6 = big.in.y;\n"
     "  in = q->in; r7 = in.x;\n"
     "  r8 = sum(big.in);\n"
     "  in = made(9); r9 = in.y + in.x;\n"
     "  r = &in; *r = made(4); r10 = in.x;\n"
     "}\n"},
    // A whole member after bit fields starts on the next byte, and a field
    // that does not fit in the rest of a byte starts the next one, as on
    // the host: the raw bytes agree, also written through a pointer.
    {"bit_field_layout",
     {{"unsigned char", 1}, {"unsigned char", 1}, {"unsigned char", 1}, {"unsigned char", 1},
      {"unsigned char", 1}, {"short", 2}, {"unsigned char", 1}, {"unsigned char", 1},
      {"unsigned char", 1}, {"unsigned char", 1}, {"unsigned char", 1}, {"unsigned char", 1},
      {"unsigned char", 1}, {"unsigned char", 1}},
     "struct L {\n"
     "  unsigned char a : 3; unsigned char b : 2; unsigned char c;\n"
     "  unsigned char d : 5; unsigned char e : 5; short w;\n"
     "};\n"
     "union V { struct L l; unsigned char raw[6]; };\n"
     "struct L l;\n"
     "void compute(void) {\n"
     "  struct L* p; union V v; unsigned char k;\n"
     "  l.a = 5; l.b = 2; l.c = 0xC3; l.d = 17; l.e = 30; l.w = -2;\n"
     "  r0 = l.a; r1 = l.b; r2 = l.c; r3 = l.d; r4 = l.e; r5 = l.w;\n"
     "  p = &l; p->e = 9; p->d = 31; k = p->e; r6 = k; r7 = p->d; p->c = 0x11; r8 = l.c;\n"
     "  r9 = l.a;\n"
     "  v.l = l; r10 = v.raw[0]; r11 = v.raw[1]; r12 = v.raw[2]; r13 = v.raw[3];\n"
     "}\n"},
    // Rom strings are read through the reader the linker builds for the
    // family.
    {"rom_reads",
     {{"unsigned char", 1}, {"unsigned char", 1}, {"unsigned char", 1}, {"unsigned char", 1}},
     "rom char *table = \"\\x10\\x20\\x30\\x40\";\n"
     "unsigned char pick(rom char *s, unsigned char i) { return s[i]; }\n"
     "void compute(void) {\n"
     "  unsigned char i;\n"
     "  i = 2; r0 = table[i]; r1 = table[0];\n"
     "  r2 = pick(table, 3);\n"
     "  { rom char *u = table; r3 = u[1]; }\n"
     "}\n",
     "",
     "#define rom const\n"},
    // A rom pointer holds the number the link gives its object, in the order
    // the unit declares them: a constant pointer is that number.
    {"rom_numbers",
     {{"unsigned char", 1}, {"unsigned char", 1}, {"unsigned char", 1}},
     "rom char *first = \"ab\";\n"
     "rom char *second = \"cde\";\n"
     "void compute(void) {\n"
     "  unsigned char i;\n"
     "  r0 = OBJECT(1)[2]; r1 = OBJECT(0)[1];\n"
     "  i = 1; r2 = OBJECT(1)[i] + first[0];\n"
     "}\n",
     "#define OBJECT(n) ((rom char *)n)\n",
     "#define rom const\n#define OBJECT(n) ((n) ? second : first)\n"},
    // Switch statements: constant, variable and expression selectors, case
    // values of every width and sign, fall-through, a default among the
    // cases, nested switches, a continue in a switch inside loops.
    {"switch_statements",
     {{"unsigned char", 1}, {"unsigned char", 1}, {"unsigned char", 1}, {"unsigned char", 1},
      {"unsigned char", 1}, {"unsigned char", 1}, {"unsigned char", 1}, {"unsigned char", 1},
      {"unsigned char", 1}, {"unsigned char", 1}, {"unsigned char", 1}, {"unsigned char", 1},
      {"unsigned char", 1}, {"unsigned char", 1}},
     "unsigned char pick(unsigned char k) {\n"
     "  switch (k) { case 'a': return 1; case 'b': case 'c': return 2; default: return 9; }\n"
     "}\n"
     "unsigned char twice(unsigned char k) { return k + k; }\n"
     "short wide(short v) { switch (v) { case -300: return 1; case 1000: return 2; } return 4; }\n"
     "unsigned char fall(unsigned char k) {\n"
     "  unsigned char n = 0;\n"
     "  switch (k) { case 0: n += 1; case 1: n += 2; default: n += 4; case 3: n += 8; }\n"
     "  return n;\n"
     "}\n"
     "void compute(void) {\n"
     "  unsigned char i; unsigned char n; short s;\n"
     "  r0 = pick('a'); r1 = pick('c'); r2 = pick('z');\n"
     "  n = 0; switch (twice(3)) { case 6: n = 60; break; case 3: n = 30; } r3 = n;\n"
     "  s = -300; r4 = wide(s); s = 1000; r5 = wide(s); r6 = wide(5);\n"
     "  r7 = fall(0); r8 = fall(1) + fall(2) * 16; r9 = fall(3);\n"
     "  n = 0;\n"
     "  for (i = 0; i < 3; i++)\n"
     "    switch (i) { case 0: switch (n) { case 0: n = 5; break; default: n = 6; } break;\n"
     "                 case 2: n += 100; }\n"
     "  r10 = n;\n"
     "  switch (4) { case 4: r11 = 44; break; default: r11 = 1; }\n"
     "  n = 0;\n"
     "  for (i = 0; i < 5; i++) {\n"
     "    switch (i) { case 1: continue; case 3: n += 100; break; default: n += 10; }\n"
     "    n++;\n"
     "  }\n"
     "  r12 = n;\n"
     "  n = 0; i = 0; while (i < 6) { i++; switch (i & 1) { case 0: continue; } n += i; } r13 = n;\n"
     "}\n"},
    // The value of a call leaves the function's return variable before
    // another call of it in the same expression.
    {"calls_in_one_expression",
     {{"unsigned char", 1}, {"short", 2}, {"unsigned char", 1}},
     "unsigned char id(unsigned char k) { return k; }\n"
     "short sq(short k) { return k * k; }\n"
     "void compute(void) {\n"
     "  r0 = id(1) + id(2) * 10 + id(9) * 20;\n"
     "  r1 = sq(3) - sq(20);\n"
     "  r2 = id(id(4) + id(5)) + id(6);\n"
     "}\n"},
    // Const tables, scalars and structures, global and local, read by
    // constant and variable indexes and through pointers to const data.
    {"const_objects",
     {{"unsigned char", 1}, {"unsigned char", 1}, {"unsigned char", 1}, {"unsigned char", 1},
      {"short", 2}, {"short", 2}, {"unsigned char", 1}, {"unsigned char", 1},
      {"unsigned char", 1}, {"short", 2}, {"unsigned char", 1}},
     "const unsigned char table[5] = {10, 20, 30, 40, 50};\n"
     "const short wide[3] = {-1000, 2000, 30000};\n"
     "struct S { unsigned char a; short b; };\n"
     "const struct S cs = {7, -9};\n"
     "const char gc = 'q';\n"
     "unsigned char len(const char *s) { unsigned char n = 0; while (*s++) n++; return n; }\n"
     "unsigned char at(const unsigned char *t, unsigned char i) { return t[i]; }\n"
     "void compute(void) {\n"
     "  unsigned char i; short v; const unsigned char *p; const char name[5] = \"abcd\";\n"
     "  const unsigned char k = 3; const short ls[2] = {-2, 9}; const char lc = 5;\n"
     "  i = 3; r0 = table[i]; r1 = at(table, 4); p = table; p++; r2 = *p; r3 = p[2];\n"
     "  v = wide[i - 1]; r4 = v; r5 = ls[0] + cs.b;\n"
     "  r6 = cs.a + len(name) + len(\"xy\");\n"
     "  r7 = table[k] + k * 2; r8 = (table[1] > table[0]) + (k == 3) + lc;\n"
     "  v = 0; for (i = 0; i < 5; i++) v += table[i]; r9 = v; r10 = gc;\n"
     "}\n"},
    // Pointers take other data pointers' values: void * and back, casts
    // between pointer types.
    {"void_pointers",
     {{"unsigned char", 1}, {"unsigned char", 1}, {"unsigned short", 2}, {"unsigned char", 1},
      {"unsigned char", 1}},
     "void *vp;\n"
     "unsigned short words[2];\n"
     "void compute(void) {\n"
     "  unsigned short *w; void *lv; unsigned char *b;\n"
     "  words[0] = 0x1234; words[1] = 0xABCD;\n"
     "  vp = words; w = vp; r0 = w[1] >> 8;\n"
     "  vp = words; w = (unsigned short *)vp; r1 = w[1];\n"
     "  lv = &words[1]; w = lv; r2 = *w;\n"
     "  w = words; vp = w; b = vp; r3 = b[3];\n"
     "  b = (unsigned char *)words; r4 = b[1] + (vp == (void *)words);\n"
     "}\n"},
    // A parameter written as an array is a pointer to its elements.
    {"array_parameters",
     {{"unsigned char", 1}, {"unsigned char", 1}, {"unsigned char", 1}, {"unsigned char", 1},
      {"short", 2}, {"unsigned char", 1}},
     "unsigned char sumarr(unsigned char a[], unsigned char n) {\n"
     "  unsigned char s = 0; unsigned char i; for (i = 0; i < n; i++) s += a[i]; return s;\n"
     "}\n"
     "void fill(unsigned char d[4], unsigned char v) { d[0] = v; d[3] = v + 1; d++; d[0] = 9; }\n"
     "short firsts(short w[]) { return w[0] + w[1]; }\n"
     "unsigned char gb[4] = {1, 2, 3, 4};\n"
     "short ws[2] = {-300, 1000};\n"
     "void compute(void) {\n"
     "  unsigned char loc[4];\n"
     "  r0 = sumarr(gb, 4); fill(loc, 20); r1 = loc[0]; r2 = loc[1]; r3 = loc[3];\n"
     "  r4 = firsts(ws); r5 = sumarr(loc + 1, 1);\n"
     "}\n"},
    // Small whole algorithms: a CRC-8, a bubble sort, a string reversed in
    // place through two pointers, a Fibonacci loop.
    {"small_algorithms",
     {{"unsigned char", 1}, {"unsigned char", 1}, {"unsigned char", 1}, {"unsigned char", 1},
      {"unsigned char", 1}, {"unsigned char", 1}, {"unsigned short", 2}},
     "unsigned char crc8(unsigned char *d, unsigned char n) {\n"
     "  unsigned char crc = 0; unsigned char i; unsigned char b;\n"
     "  for (i = 0; i < n; i++) {\n"
     "    crc ^= d[i];\n"
     "    for (b = 0; b < 8; b++) { if (crc & 0x80) crc = (crc << 1) ^ 0x07; else crc <<= 1; }\n"
     "  }\n"
     "  return crc;\n"
     "}\n"
     "void sort(unsigned char *a, unsigned char n) {\n"
     "  unsigned char i; unsigned char j; unsigned char t;\n"
     "  for (i = 0; i < n; i++)\n"
     "    for (j = 0; j + 1 < n - i; j++)\n"
     "      if (a[j] > a[j + 1]) { t = a[j]; a[j] = a[j + 1]; a[j + 1] = t; }\n"
     "}\n"
     "void reverse(char *s) {\n"
     "  char *e = s; char t;\n"
     "  while (*e) e++;\n"
     "  e--;\n"
     "  while (s < e) { t = *s; *s++ = *e; *e-- = t; }\n"
     "}\n"
     "unsigned short fib(unsigned char n) {\n"
     "  unsigned short a = 0; unsigned short b = 1; unsigned short t;\n"
     "  while (n--) { t = a + b; a = b; b = t; }\n"
     "  return a;\n"
     "}\n"
     "void compute(void) {\n"
     "  unsigned char data[6] = {0x31, 0x32, 0x33, 0x34, 0x35, 0x36};\n"
     "  unsigned char v[5] = {9, 3, 7, 1, 5}; char s[5] = \"abcd\";\n"
     "  r0 = crc8(data, 6); sort(v, 5); r1 = v[0]; r2 = v[2]; r3 = v[4];\n"
     "  reverse(s); r4 = s[0]; r5 = s[3]; r6 = fib(20);\n"
     "}\n"},
    // A pointer stepped inside a condition steps once per test.
    {"stepped_pointer_conditions",
     {{"unsigned char", 1}, {"unsigned char", 1}, {"unsigned char", 1}, {"unsigned char", 1},
      {"unsigned char", 1}, {"unsigned char", 1}},
     "char g[4] = \"abc\";\n"
     "unsigned char len(char *s) { unsigned char n = 0; while (*s++) n++; return n; }\n"
     "void compute(void) {\n"
     "  char buf[3]; char *p;\n"
     "  buf[0] = 'x'; buf[1] = 0;\n"
     "  r0 = len(buf); r1 = len(\"hello!\");\n"
     "  p = g; r2 = 0; while (*p++) r2++;\n"
     "  p = g; if (*p++) r3 = *p; else r3 = 0;\n"
     "  p = g; r4 = 0; do { r4++; } while (*++p);\n"
     "  p = g + 2; if (*p--) r5 = *p; else r5 = 0;\n"
     "}\n"},
    // A template's parameter named like a struct stands for its argument.
    {"template_parameter_named_like_a_struct",
     {{"unsigned char", 1}, {"short", 2}, {"unsigned char", 1}},
     "struct T { unsigned char t; };\n"
     "void compute(void) {\n"
     "  short v; struct T k;\n"
     "  r0 = twice((unsigned char)100);\n"
     "  v = 1234; r1 = twice(v);\n"
     "  k.t = 13; r2 = k.t & 6;\n"
     "}\n",
     "template <class T> T twice(T x) { T y; y = x + x; return y; }\n",
     "#define twice(x) ((x) + (x))\n"},
    // Pointers to uses of a struct template: variables, parameters, an
    // address taken, members reached through them.
    {"struct_template_pointers",
     {{"unsigned char", 1}, {"unsigned char", 1}, {"unsigned char", 1}, {"short", 2},
      {"unsigned char", 1}, {"unsigned char", 1}, {"short", 2}},
     "BUF_UC4 small;\n"
     "BUF_S3 wide;\n"
     "BUF_UC4 *chosen;\n"
     "unsigned char first(BUF_UC4 *q) { return q->a[0] + q->n; }\n"
     "short last(BUF_S3 *q) { return q->a[2]; }\n"
     "void bump(BUF_UC4 *q, unsigned char i) { q->a[i] = q->a[i] + 1; }\n"
     "BUF_UC4 *pick(void) { return &small; }\n"
     "void compute(void) {\n"
     "  BUF_UC4 *p; BUF_S3 *w; unsigned char i; short v;\n"
     "  p = &small; p->a[1] = 6; p->n = 2; small.a[0] = 3; small.a[3] = 40;\n"
     "  r0 = small.a[1]; r1 = first(&small); r2 = first(p);\n"
     "  w = &wide; w->a[2] = -1234; v = last(w); r3 = v;\n"
     "  i = 1; bump(p, i); bump(&small, 3); r4 = small.a[1] + small.a[3];\n"
     "  chosen = pick(); r5 = chosen->a[3];\n"
     "  wide.a[0] = 300; w = &wide; v = w->a[0]; r6 = v;\n"
     "}\n",
     "template <class T, int N> struct buf { T a[N]; unsigned char n; };\n"
     "#define BUF_UC4 buf<unsigned char, 4>\n"
     "#define BUF_S3 buf<short, 3>\n",
     "struct buf_uc4 { unsigned char a[4]; unsigned char n; };\n"
     "struct buf_s3 { short a[3]; unsigned char n; };\n"
     "#define BUF_UC4 struct buf_uc4\n"
     "#define BUF_S3 struct buf_s3\n"},
    // Instances of one struct template, global, local and as a member, and
    // their sizes (of all-char instances: the host pads the others); the
    // host spells each instance out as a struct of its own.
    {"struct_templates",
     {{"unsigned char", 1}, {"short", 2}, {"unsigned char", 1}, {"short", 2},
      {"unsigned char", 1}, {"unsigned char", 1}, {"short", 2}, {"unsigned char", 1},
      {"unsigned char", 1}, {"unsigned char", 1}, {"unsigned char", 1}, {"unsigned char", 1},
      {"short", 2}, {"unsigned char", 1}, {"unsigned char", 1}},
     "struct holder { unsigned char k; BUF_S3 inner; unsigned char z; };\n"
     "struct holder h;\n"
     "BUF_UC4 small;\n"
     "BUF_S3 wide;\n"
     "void compute(void) {\n"
     "  BUF_S3 local; unsigned char i; short v;\n"
     "  small.n = 4; wide.n = 3; local.n = 9;\n"
     "  small.a[0] = 10; small.a[3] = 250; i = 2; small.a[i] = 7;\n"
     "  wide.a[0] = -300; wide.a[2] = 12345; i = 1; wide.a[i] = 77;\n"
     "  local.a[2] = -2; local.a[0] = 0x1234;\n"
     "  r0 = small.a[3]; r1 = wide.a[2]; r2 = small.n; v = wide.a[0]; r3 = v;\n"
     "  r4 = small.a[2]; r5 = wide.n; v = local.a[2]; r6 = v; r7 = local.n;\n"
     "  i = small.a[0]; r8 = i;\n"
     "  r9 = sizeof(small); r10 = sizeof(BUF_UC4); r11 = sizeof(BUF_UC2);\n"
     "  h.k = 1; h.inner.a[1] = -5; h.inner.n = 6; h.z = 8;\n"
     "  v = h.inner.a[1]; r12 = v; r13 = h.z; r14 = h.inner.n;\n"
     "}\n",
     "template <class T, int N> struct buf { T a[N]; unsigned char n; };\n"
     "#define BUF_UC4 buf<unsigned char, 4>\n"
     "#define BUF_S3 buf<short, 3>\n"
     "#define BUF_UC2 buf<unsigned char, 2>\n",
     "struct buf_uc4 { unsigned char a[4]; unsigned char n; };\n"
     "struct buf_s3 { short a[3]; unsigned char n; };\n"
     "#define BUF_UC4 struct buf_uc4\n"
     "#define BUF_S3 struct buf_s3\n"
     "struct buf_uc2 { unsigned char a[2]; unsigned char n; };\n"
     "#define BUF_UC2 struct buf_uc2\n"},
};

// Where each result lies from the first one's address on: one after the
// other.
std::vector<unsigned> ResultOffsets(const SProgram& program) {
  std::vector<unsigned> offsets;
  unsigned next = 0;
  for (const SResult& result : program.results) {
    offsets.push_back(next);
    next += unsigned(result.bytes);
  }
  return offsets;
}

// The results' declarations, placed from `first` on when it is not 0.
std::string Declarations(const SProgram& program, unsigned first) {
  std::ostringstream text;
  const std::vector<unsigned> offsets = ResultOffsets(program);
  for (size_t k = 0; k < program.results.size(); ++k) {
    text << program.results[k].type << " r" << k;
    if (first != 0) text << " @ 0x" << std::hex << first + offsets[k] << std::dec;
    text << ";\n";
  }
  return text.str();
}

// The bytes of every result, low byte first, as the host computes them; in
// a folder of the family's own, as the families run side by side.
std::vector<unsigned> HostBytes(const SProgram& program, const STarget& target) {
  const std::string folder = oracle::FreshFolder(
      TARVIX_TEST_TMP, std::string("host_") + target.name + "_" + program.name);
  std::ostringstream text;
  text << "#include <stdio.h>\n#include <stdint.h>\n#include <stdbool.h>\ntypedef int32_t i32;\ntypedef uint32_t u32;\ntypedef uint32_t u24;\n"
       << "#define inline static inline\n"
       << Declarations(program, 0) << program.host_only
       << std::regex_replace(program.body, std::regex(" @ (0x[0-9A-Fa-f]+|[A-Z][A-Z0-9_]*)"), "")
       << "int main(void) {\n  compute();\n";
  for (size_t k = 0; k < program.results.size(); ++k)
    text << "  { const unsigned char* p = (const unsigned char*)&r" << k
         << "; for (unsigned i = 0; i < sizeof r" << k << "; ++i) printf(\"%u \", p[i]); }\n";
  text << "  return 0;\n}\n";
  platform::WriteFileAtomically(folder + "/host.c", text.str());
  std::string error;
  std::vector<unsigned> bytes = oracle::HostNumbers(folder, {"/usr/bin/cc", "-std=c99", "-o", "host", "host.c"}, &error);
  EXPECT_TRUE(error.empty()) << error;
  return bytes;
}

// The instructions the compiler reports optimised out, 0 without the line.
unsigned long OptimisedOut(const std::string& output) {
  const std::string marker = "optimised out ";
  const size_t at = output.find(marker);
  if (at == std::string::npos) return 0;
  return std::stoul(output.substr(at + marker.size()));
}

void PrintTo(const STarget& target, std::ostream* out) { *out << target.device; }

class ProgramsInGpsim : public ::testing::TestWithParam<STarget> {};

TEST_P(ProgramsInGpsim, ResultsEqualTheHostsAtEveryOptimisationLevel) {
  const STarget& target = GetParam();
  // Instructions optimised out, summed over the programs, per level.
  unsigned long removed[3] = {0, 0, 0};
  for (const SProgram& program : kPrograms) {
    if (std::string(target.name) == program.too_small) continue;
    const std::vector<unsigned> expected = HostBytes(program, target);
    for (int level = 0; level <= 2; ++level) {
      const std::string stem =
          std::string(target.name) + "_" + program.name + "_O" + std::to_string(level);
      const std::string folder = oracle::FreshFolder(TARVIX_TEST_TMP, "programs_" + stem);
      std::ostringstream text;
      text << target.prelude << "typedef long i32;\ntypedef unsigned long u32;\n"
           << "typedef unsigned int24 u24;\n"
           << Declarations(program, target.results);
      for (const SAddress& address : program.addresses)
        text << "#define " << address.name << " 0x" << std::hex << address.at[target.family]
             << std::dec << "\n";
      text << program.target_only
           << "unsigned char done @ 0x" << std::hex << target.done << std::dec << ";\n"
           << program.body
           << "void main(void) {\n  compute();\n  done = 1;\n  while (1) {\n  }\n}\n";
      platform::WriteFileAtomically(folder + "/main.c", text.str());
      std::vector<std::string> compile{kBin + "/" + target.compiler};
      compile.insert(compile.end(), target.flags.begin(), target.flags.end());
      compile.insert(compile.end(), {"-t", target.device, "-O" + std::to_string(level), "main.c"});
      const oracle::ToolRun compiled = oracle::RunIn(folder, compile);
      ASSERT_EQ(compiled.code, 0) << stem << "\n" << compiled.output;
      removed[level] += OptimisedOut(compiled.output);
      const oracle::ToolRun linked =
          oracle::LinkProgram(kBin, folder, {"main.obj"}, target.device);
      ASSERT_EQ(linked.code, 0) << stem << "\n" << linked.output;
      std::vector<unsigned> addresses{target.done};
      const std::vector<unsigned> offsets = ResultOffsets(program);
      for (size_t k = 0; k < program.results.size(); ++k)
        for (int i = 0; i < program.results[k].bytes; ++i)
          addresses.push_back(target.results + offsets[k] + unsigned(i));
      oracle::SimulationResult run =
          oracle::Simulate(folder + "/main.hex", target.processor, 200000, addresses);
      ASSERT_TRUE(run.ok) << stem << ": " << run.error;
      EXPECT_EQ(run.memory[target.done], 1u) << stem << ": the program did not finish";
      std::vector<unsigned> got;
      for (size_t i = 1; i < addresses.size(); ++i) got.push_back(run.memory[addresses[i]]);
      EXPECT_EQ(got, expected) << stem;
    }
  }
  EXPECT_EQ(removed[0], 0u);
  EXPECT_GT(removed[2], 0u);
}

std::string TargetName(const ::testing::TestParamInfo<STarget>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Families, ProgramsInGpsim, ::testing::ValuesIn(kTargets), TargetName);

}  // namespace
}  // namespace halcyra
}  // namespace tarvix
