// Mistakes as a user makes them, compiled by halcyra_pic18 for the PIC18F452
// and by halcyra_pic16 for the PIC16F877A and the PIC16F1825, at -O0 and at
// the default level: the messages are the user's errors (and the statement
// that failed), and the run fails without an object.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "driver/driver_test_support.h"

namespace tarvix {
namespace halcyra {
namespace {

using namespace testing_support;

struct STarget {
  const char* compiler;
  std::vector<std::string> flags;
};

const STarget kTargets[] = {
    {"halcyra_pic18", {"-t", "PIC18F452"}},
    {"halcyra_pic16", {"-t", "PIC16F877A"}},
    {"halcyra_pic16", {"-16x", "-t", "PIC16F1825"}},
};

struct SErrorCase {
  const char* name;
  const char* text;
  std::vector<std::string> messages;  // every error and warning line, in order
};

const SErrorCase kCases[] = {
    {"void_returns_value",
     "unsigned char r;\nvoid f(void) {\n  r = 2;\n  return 1;\n}\n"
     "void main(void) {\n  f();\n}\n",
     {"t.c(4):  error: 'void' function returning a value"}},
    // A pointer whose own level is const is written by its initialiser only.
    {"const_pointer_written",
     "char b;\nchar * const g = &b;\nvoid main(void) {\n  char * const q = &b;\n"
     "  char * const *p = &q;\n  *q = 1;\n  **p = 2;\n  q = 0;\n  g++;\n  q += 1;\n}\n",
     {"t.c(8):  error: const operand 'q' can't be used as l-value",
      "t.c(9):  error: const operand 'g' can't be used as l-value",
      "t.c(10):  error: const operand 'q' can't be used as l-value"}},
    // A const reference binds to an object (a const one too), never to a
    // literal, nor does a plain one; a plain reference never to a const
    // object.
    {"const_reference_to_literal",
     "typedef unsigned char u8;\nconst u8 c = 3;\nu8 g;\nvoid f(const u8 &r) { g = r; }\n"
     "void p(u8 &r) { r = 1; }\nvoid main(void) {\n  f(3);\n  f(c);\n  p(4);\n  p(g);\n}\n",
     {"t.c(7):  error: can't convert parameter 1 from unsigned char to const u8 &",
      "t.c(9):  error: can't convert parameter 1 from unsigned char to u8 &"}},
    // A one-bit object has no address: a pointer to one is neither taken
    // nor followed, nor indexed.
    {"one_bit_pointer",
     "typedef unsigned char u8;\nbool b;\nbit c;\nbool *bp;\nbit *cp;\nu8 x, i;\n"
     "void main(void) {\n  bp = &b;\n  x = *bp;\n  *cp = 1;\n  x = bp[i];\n  cp = &c;\n}\n",
     {"t.c(8):  error: pointers to one-bit type 'bool' are not supported",
      "t.c(8):  error: failed to generate code for: bp =   &",
      "t.c(9):  error: pointers to one-bit type 'bool' are not supported",
      "t.c(9):  error: failed to generate code for: x =   *",
      "t.c(10):  error: pointers to one-bit type 'bit' are not supported",
      "t.c(10):  error: failed to generate code for:   * = 1",
      "t.c(11):  error: pointers to one-bit type 'bool' are not supported",
      "t.c(11):  error: failed to generate code for: x =   ",
      "t.c(12):  error: pointers to one-bit type 'bit' are not supported",
      "t.c(12):  error: failed to generate code for: cp =   &"}},
    // Nor is an element of a one-bit array reached at a run-time index; a
    // constant index names its bit.
    {"one_bit_element_at_run_time_index",
     "typedef unsigned char u8;\nbool ba[4];\nbit bb[2];\nu8 i, x;\nvoid main(void) {\n"
     "  x = ba[i];\n  bb[i] = 1;\n  x = ba[2];\n  bb[1] = 0;\n}\n",
     {"t.c(6):  error: one-bit array elements ('bool') can't be indexed at run time",
      "t.c(6):  error: failed to generate code for: x =   ",
      "t.c(7):  error: one-bit array elements ('bit') can't be indexed at run time",
      "t.c(7):  error: failed to generate code for:    = 1"}},
    // A plain reference names an object, never an expression's value.
    {"plain_reference_to_expression",
     "typedef unsigned char u8;\nu8 g;\nu8 h(void) { return 2; }\nvoid p(u8 &r) { r = 1; }\n"
     "void main(void) {\n  p(g + 1);\n  p(h());\n  p(g);\n}\n",
     {"t.c(6):  error: can't convert parameter 1 from signed short to u8 &",
      "t.c(7):  error: can't convert parameter 1 from u8 to u8 &"}},
    {"reference_to_const_object",
     "typedef unsigned char u8;\nconst u8 c = 3;\nvoid w(u8 &r) { r = 1; }\n"
     "void main(void) {\n  w(c);\n}\n",
     {"t.c(5):  error: failed to resolve function 'w(const u8)', possible candidates:",
      "t.c(5):  error: failed to generate code for:   call "}},
    // A struct reference binds to an object of its own struct alone, and a
    // plain one never to a const object.
    {"struct_reference_of_another_type",
     "struct P { unsigned char a; };\nstruct Q { unsigned char a; };\nstruct Q q;\n"
     "const struct P c = {1};\nvoid f(struct P &p) { p.a++; }\n"
     "unsigned char g(const struct P &p) { return p.a; }\n"
     "void main(void) {\n  f(q);\n  g(q);\n  f(c);\n}\n",
     {"t.c(8):  error: failed to resolve function 'f( structQ)', possible candidates:",
      "t.c(8):  error: failed to generate code for:   call ",
      "t.c(9):  error: failed to resolve function 'g( structQ)', possible candidates:",
      "t.c(9):  error: failed to generate code for:   call ",
      "t.c(10):  error: failed to resolve function 'f(const  structP)', possible candidates:",
      "t.c(10):  error: failed to generate code for:   call "}},
    // Overloads apart by the volatile of a pointer's target are each
    // defined once; "T *p" deduces from a pointer alone; a u8 reaches
    // g(u16) and g(int) by conversions alike.
    {"overloads_and_deduction_refused",
     "typedef unsigned char u8;\ntypedef unsigned int u16;\n"
     "template <class T> T first(T *p) { return *p; }\n"
     "u8 g(u16 w) { return 1; }\nu8 g(int i) { return 2; }\n"
     "u8 f(u8 *p) { return *p; }\nu8 f(volatile u8 *p) { return *p; }\n"
     "u8 f(u8 *q) { return 0; }\nu8 f(volatile u8 *q) { return 0; }\nu8 x, r;\n"
     "void main(void) {\n  r = first(x);\n  r = g(x);\n}\n",
     {"t.c(8):  error: function f already defined on t.c:6",
      "t.c(9):  error: function f already defined on t.c:7",
      "t.c(12):  error: failed to resolve function 'first(u8)'",
      "t.c(12):  error: failed to generate code for: r =   call ",
      "t.c(13):  error: multiple call candidates found (3):",
      "t.c(13):  error: failed to resolve function 'g(u8)', possible candidates:",
      "t.c(13):  error: failed to generate code for: r =   call "}},
    // A qualifier written after the type is the one written before it:
    // "u8 volatile *" and "struct pt const *" redefine the overloads of
    // their leading forms, and const objects, parameters and pointers are
    // written by their initialisers alone.
    {"qualifiers_after_the_type",
     "typedef unsigned char u8;\nstruct pt { u8 a; };\nu8 const k = 5;\n"
     "unsigned char const uk = 6;\nu8 f(u8 *p) { return *p; }\n"
     "u8 f(u8 volatile *p) { return *p; }\nu8 f(volatile u8 *q) { return 0; }\n"
     "int sum(struct pt *s) { return 1; }\nint sum(struct pt const *s) { return 2; }\n"
     "int sum(const struct pt *t) { return 3; }\nvoid w(u8 const c) {\n  c = 1;\n}\n"
     "void main(void) {\n  u8 const lk = 2;\n  char b;\n  char * const q = &b;\n"
     "  char const * const r = &b;\n  k = 1;\n  uk++;\n  lk += 1;\n  q = 0;\n  r = 0;\n"
     "  w(2);\n}\n",
     {"t.c(7):  error: function f already defined on t.c:6",
      "t.c(10):  error: function sum already defined on t.c:9",
      "t.c(12):  error: const operand 'c' can't be used as l-value",
      "t.c(19):  error: const operand 'k' can't be used as l-value",
      "t.c(20):  error: const operand 'uk' can't be used as l-value",
      "t.c(21):  error: const operand 'lk' can't be used as l-value",
      "t.c(22):  error: const operand 'q' can't be used as l-value",
      "t.c(23):  error: const operand 'r' can't be used as l-value"}},
    // What a pointer to const points at, a member of a const struct (or
    // of one a pointer to const reaches) and an element of a const array
    // are read, never written, in the leading and the trailing form. A
    // cast that drops the const, a const pointer to plain data and a plain
    // struct a const object points at are written.
    {"writes_through_const",
     "typedef unsigned char u8;\nstruct pt { u8 a; u8 b; };\n"
     "struct h { struct pt *p; u8 n; };\nstruct pt g = {1, 2};\n"
     "const struct pt t = {1, 2};\nstruct pt const t2 = {3, 4};\n"
     "const struct h ch = {&g, 3};\nconst struct pt ts[2] = {{1, 2}, {3, 4}};\n"
     "unsigned char const uk = 5;\nu8 buf[2];\nvoid main(void) {\n"
     "  const char *q = (const char *)buf;\n  char const *q2 = q;\n"
     "  const struct pt *s = &t;\n  struct pt const *s2 = &t2;\n"
     "  char * const cq = (char *)buf;\n  u8 r = *q + q[1] + t.a + s->b + ts[1].a + uk;\n"
     "  *q = 1;\n  q[0] = 1;\n  *q2 += 1;\n  q2[1]++;\n  *(q + 1) = 2;\n  t.a = 2;\n"
     "  t2.b |= 2;\n  s->a = 1;\n  --s2->b;\n  (*s).a = 1;\n  ts[1].b = 3;\n  uk = r;\n"
     "  *(char *)q = 1;\n  ((struct pt *)s)->a = 1;\n  *cq = 1;\n  ch.p->a = r;\n"
     "  q = q2;\n  s++;\n}\n",
     {"t.c(18):  error: const operand 'q' can't be used as l-value",
      "t.c(19):  error: const operand 'q' can't be used as l-value",
      "t.c(20):  error: const operand 'q2' can't be used as l-value",
      "t.c(21):  error: const operand 'q2' can't be used as l-value",
      "t.c(22):  error: const operand 'q' can't be used as l-value",
      "t.c(23):  error: const operand 't' can't be used as l-value",
      "t.c(24):  error: const operand 't2' can't be used as l-value",
      "t.c(25):  error: const operand 's' can't be used as l-value",
      "t.c(26):  error: const operand 's2' can't be used as l-value",
      "t.c(27):  error: const operand 's' can't be used as l-value",
      "t.c(28):  error: const operand 'ts' can't be used as l-value",
      "t.c(29):  error: const operand 'uk' can't be used as l-value"}},
    // A member written through a const pointer or the address of an element
    // is guarded by what the pointer reaches alone: the indirect address it
    // is loaded into is no const object of the user's.
    {"member_through_const_pointer",
     "struct pt { unsigned char a, b; };\nconst struct pt ts[2] = { {1, 2}, {3, 4} };\n"
     "struct pt tv[2];\nstruct pt * const cp = &tv[0];\nvoid main(void) {\n  cp->a = 1;\n"
     "  (&tv[1])->b = 2;\n  (&ts[1])->a = 5;\n}\n",
     {"t.c(8):  error: const operand 'ts' can't be used as l-value"}},
    // A constant on the left of a compound assignment names no object.
    {"constant_compound_target",
     "unsigned char x;\nenum { E1 = 2 };\nvoid main(void) {\n  x = 1;\n  5 += x;\n"
     "  E1 -= 1;\n  sizeof(x) *= 2;\n}\n",
     {"t.c(5):  error: left operand must be l-value",
      "t.c(5):  error: failed to generate code for: 5 += x",
      "t.c(6):  error: left operand must be l-value",
      "t.c(6):  error: failed to generate code for: E1 -= 1",
      "t.c(7):  error: left operand must be l-value",
      "t.c(7):  error: failed to generate code for: 1 *= 2"}},
    // Case labels are equal once converted to the selector's promoted type;
    // an unsigned char is promoted to int, where 0x1FF and 0xFF differ.
    {"case_values_equal_once_converted",
     "int x;\nunsigned u;\nunsigned char c;\nlong l;\nvoid main(void) {\n"
     "  switch (x) { case 0x8000: x = 1; break; case -32768: x = 2; }\n"
     "  switch (u + 1) { case -1: u = 1; case 0xFFFF: u = 2; }\n"
     "  switch (c) { case 0x1FF: c = 1; case 0xFF: c = 2; }\n"
     "  switch (l) { case 0xFFFFFFFF: l = 1; case -1: l = 2; }\n}\n",
     {"t.c(6):  error: duplicate case value '-32768'",
      "t.c(7):  error: duplicate case value '65535'",
      "t.c(9):  error: duplicate case value '-1'"}},
    // Each instance's member points to an instance of a longer argument:
    // the instances would be made without end.
    {"template_instances_without_end",
     "template <class T> struct cb { T a; cb<cb<T> > *p; };\ncb<unsigned char> x;\n"
     "void main(void) {\n  x.a = 1;\n}\n",
     {"t.c(1):  error: instances of template 'cb' nested more than 16 deep"}},
    // A member whose type is void, written so or given by the argument.
    {"member_of_type_void",
     "struct s { void v; unsigned char k; };\ntemplate <class T> struct cb { T a; T b; };\n"
     "cb<void> g = {1, 2};\nvoid main(void) {\n}\n",
     {"t.c(1):  error: member 'v' of 's' has type void",
      "t.c(2):  error: member 'a' of 'cb<void>' has type void",
      "t.c(2):  error: member 'b' of 'cb<void>' has type void",
      "t.c(3):  warning: operation 'operator=(operator=)' generated no code"}},
    // A use in a function template's parameter that the argument's use
    // does not fit: a pointer given an instance, another value, a nesting
    // the argument lacks.
    {"template_use_pattern_not_matched",
     "template <class T> struct cb { T a; };\ntemplate <class T, int N> struct arr { T a[N]; };\n"
     "template <class T> T first(cb<T> *p) { return p->a; }\n"
     "template <class T> T last(arr<T, 4> x) { return x.a[3]; }\n"
     "template <class T> T inner(cb<cb<T> > *p) { return p->a.a; }\n"
     "cb<unsigned char> g;\narr<unsigned char, 3> t;\nunsigned char r;\n"
     "void main(void) {\n  r = first(g);\n  r = last(t);\n  r = inner(&g);\n}\n",
     {"t.c(10):  error: failed to resolve function 'first( structcb<unsigned char>)'",
      "t.c(10):  error: failed to generate code for: r =   call ",
      "t.c(11):  error: failed to resolve function 'last( structarr<unsigned char,3>)'",
      "t.c(11):  error: failed to generate code for: r =   call ",
      "t.c(12):  error: failed to resolve function 'inner( structcb<unsigned char> *)'",
      "t.c(12):  error: failed to generate code for: r =   call "}},
    // Sizes are held in bits in 16 bits: a structure of more than 8191
    // bytes, written so or made as a template's instance, is refused where
    // its body ends, and sizeof of it says nothing more.
    {"aggregate_too_large",
     "template <class T> struct two { T a; T b; };\n"
     "struct k { unsigned char a[256]; unsigned char b[256]; unsigned char c[256]; "
     "unsigned char d[256]; };\n"
     "struct s { struct k x[4]; struct k y[4]; unsigned char z; };\nunsigned r;\n"
     "void main(void) {\n  r = sizeof(two<two<k> >);\n  r = sizeof(two<two<two<k> > >);\n"
     "  r = sizeof(struct s);\n}\n",
     {"t.c(3):  error: struct 's' is too large (its size in bits must fit 16 bits)",
      "t.c(1):  error: struct 'two<two<two<k>>>' is too large (its size in bits must fit 16 "
      "bits)"}},
    // Structures and classes, templates or not, hold data members alone.
    {"member_function",
     "template <class T> struct cb { T a; T sum() { return a; } };\ncb<unsigned char> g;\n"
     "void main(void) {\n}\n",
     {"t.c(1):  error: member functions are not supported",
      "t.c(1):  error: missing closing curly bracket",
      "t.c(1):  error: error in template declaration",
      "t.c(1):  error: failed to parse input file t.c"}},
    // Only a function or a function pointer is called: not a constant, an
    // enum element or another variable, wherever the call is written. An
    // enum element is numbered only when asked for, so the call is refused
    // where it is read, asked for or not; the same enum written twice has
    // both bodies compared element by element.
    {"constant_called_in_an_enum",
     "#include <system.h>\nenum E { A, B = 5, C = B + 1 (x) };\nvoid main(void) {\n}\n",
     {"t.c(2):  error: '1' is not a function"}},
    {"constant_called_in_an_enum_written_twice",
     "#include <system.h>\nenum E { A, B = 5, C = B + 1 (x) };\n"
     "enum E { A, B = 5, C = B + 1 (x) };\nvoid main(void) {\n}\n",
     {"t.c(2):  error: '1' is not a function", "t.c(3):  error: '1' is not a function"}},
    {"non_function_called_in_an_enum",
     "#include <system.h>\nunsigned char v;\nenum F { G = 2 };\nenum E {\n  A,\n"
     "  B = 5,\n  C = B (x),\n  D = 2 + (A (1) * 3),\n  H = G (1),\n  I = v (1)\n};\n"
     "void main(void) {\n}\n",
     {"t.c(7):  error: 'B' is not a function", "t.c(8):  error: 'A' is not a function",
      "t.c(9):  error: 'G' is not a function", "t.c(10):  error: 'v' is not a function"}},
    {"non_function_called",
     "#include <system.h>\nenum { K = 3 };\nunsigned char x, r, *p;\nint g = 1 (x);\n"
     "void f(unsigned char c) {\n  r = c (1);\n}\nvoid main(void) {\n  r = 1 (x);\n"
     "  r = K (x);\n  r = x (1);\n  r = p (x);\n  f(1);\n}\n",
     {"t.c(4):  error: '1' is not a function", "t.c(6):  error: 'c' is not a function",
      "t.c(9):  error: '1' is not a function", "t.c(10):  error: 'K' is not a function",
      "t.c(11):  error: 'x' is not a function", "t.c(12):  error: 'p' is not a function"}},
    // Function pointers declared "* const" are written by their
    // initialisers alone.
    {"const_function_pointer_written",
     "void a(void) { }\nvoid (*const table[2])(void) = {a, a};\nvoid (*const t1)(void) = a;\n"
     "void main(void) {\n  void (*const local)(void) = a;\n  t1 = a;\n  table[1] = a;\n"
     "  local = 0;\n}\n",
     {"t.c(6):  error: const operand 't1' can't be used as l-value",
      "t.c(7):  error: const operand 'table' can't be used as l-value",
      "t.c(8):  error: const operand 'local' can't be used as l-value"}},
    // Only the integer constant 0 goes to a pointer parameter without a
    // cast: neither another number, a const object holding 0 nor a value
    // computed at run time; two pointer overloads take 0 alike.
    {"integer_for_pointer_parameter",
     "const unsigned char z = 0;\nstruct st { unsigned char n; };\nunsigned char k;\n"
     "unsigned char h(unsigned char *p) { return p == 0; }\n"
     "unsigned char o(unsigned char *p) { return 1; }\n"
     "unsigned char o(struct st *p) { return 2; }\n"
     "void main(void) {\n  k = h(1);\n  k = h(z);\n  k = h(k - k);\n  k = o(0);\n}\n",
     {"t.c(8):  error: failed to resolve function 'h(unsigned char)', possible candidates:",
      "t.c(8):  error: failed to generate code for: k =   call ",
      "t.c(9):  error: failed to resolve function 'h(const unsigned char)', possible candidates:",
      "t.c(9):  error: failed to generate code for: k =   call ",
      "t.c(10):  error: failed to resolve function 'h(signed short)', possible candidates:",
      "t.c(10):  error: failed to generate code for: k =   call ",
      "t.c(11):  error: multiple call candidates found (3):",
      "t.c(11):  error: failed to resolve function 'o(unsigned char)', possible candidates:",
      "t.c(11):  error: failed to generate code for: k =   call "}},
};

TEST(UserErrorRuns, TheUsersErrorsAreReported) {
  int run_number = 0;
  for (const SErrorCase& c : kCases)
    for (const STarget& target : kTargets)
      for (const char* level : {"-O0", ""}) {
        const std::string folder =
            MakeFolder("user_errors/" + std::string(c.name) + "_" + std::to_string(run_number++));
        WriteFile(folder + "/t.c", c.text);
        std::vector<std::string> args = target.flags;
        if (*level) args.push_back(level);
        args.push_back("t.c");
        const CompilerRun run = RunCompiler(kBin + "/" + target.compiler, args, folder);
        const std::string where = std::string(c.name) + " " + target.compiler + " " +
                                  target.flags.back() + " " + level;
        EXPECT_EQ(MessageLines(run.out + run.err), c.messages) << where << "\n" << run.out << run.err;
        EXPECT_EQ(run.exit_code, 1) << where;
        EXPECT_FALSE(platform::FileExists(folder + "/t.obj")) << where;
      }
}

}  // namespace
}  // namespace halcyra
}  // namespace tarvix
