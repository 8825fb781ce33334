// C programs, compiled by halcyra_pic18 at
// every optimisation level, linked by lintrel_picmicro and run in gpsim:
// each result must hold the bytes the host's C compiler computes for the
// same text (an inline callee writing its by-value parameter leaves the
// caller's variable as it was). Every intermediate has a typed variable of
// its own width, so the host's promotions change nothing; i32 and u32 stand
// for the 32-bit types of each side, u24 for the 24-bit one (its values
// stay within 24 bits).
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "support/gputils_oracle.h"

namespace tarvix {
namespace halcyra {
namespace {

const std::string kBin = TARVIX_BIN_DIR;

struct SResult {
  const char* type;
  int bytes;
};

struct SProgram {
  const char* name;
  std::vector<SResult> results;  // r0, r1 ... in this order
  const char* body;              // functions, the last one "void compute(void)"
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
};

std::string Declarations(const SProgram& program, bool at_addresses) {
  std::ostringstream text;
  for (size_t k = 0; k < program.results.size(); ++k) {
    text << program.results[k].type << " r" << k;
    if (at_addresses) text << " @ 0x" << std::hex << 0x300 + 4 * k << std::dec;
    text << ";\n";
  }
  return text.str();
}

std::string RunTool(const std::vector<std::string>& argv, const std::string& folder,
                    int* exit_code) {
  platform::ProcessOptions options;
  options.working_folder = folder;
  options.stdout_path = folder + "/tool.txt";
  options.stderr_to_stdout = true;
  platform::ProcessResult result = platform::RunProgram(argv, 120000, options);
  *exit_code = result.outcome == platform::ProcessOutcome::Exited ? result.exit_code : -1;
  std::string output;
  platform::ReadWholeFile(folder + "/tool.txt", &output);
  return output;
}

// The bytes of every result, low byte first, as the host computes them.
std::vector<unsigned> HostBytes(const SProgram& program) {
  const std::string folder = oracle::FreshFolder(TARVIX_TEST_TMP, std::string("host_") + program.name);
  std::ostringstream text;
  text << "#include <stdio.h>\n#include <stdint.h>\n#include <stdbool.h>\ntypedef int32_t i32;\ntypedef uint32_t u32;\ntypedef uint32_t u24;\n"
       << "#define inline static inline\n"
       << Declarations(program, false) << program.body
       << "int main(void) {\n  compute();\n";
  for (size_t k = 0; k < program.results.size(); ++k)
    text << "  { const unsigned char* p = (const unsigned char*)&r" << k
         << "; for (unsigned i = 0; i < sizeof r" << k << "; ++i) printf(\"%u \", p[i]); }\n";
  text << "  return 0;\n}\n";
  platform::WriteFileAtomically(folder + "/host.c", text.str());
  int exit_code = -1;
  std::string output = RunTool({"/usr/bin/cc", "-std=c99", "-o", "host", "host.c"}, folder, &exit_code);
  EXPECT_EQ(exit_code, 0) << output;
  output = RunTool({folder + "/host"}, folder, &exit_code);
  EXPECT_EQ(exit_code, 0) << output;
  std::vector<unsigned> bytes;
  std::istringstream words(output);
  for (unsigned byte; words >> byte;) bytes.push_back(byte);
  return bytes;
}

TEST(ProgramsInGpsim, ResultsEqualTheHostsAtEveryOptimisationLevel) {
  const unsigned kDone = 0x5F0;
  for (const SProgram& program : kPrograms) {
    const std::vector<unsigned> expected = HostBytes(program);
    for (int level = 0; level <= 2; ++level) {
      const std::string stem = std::string(program.name) + "_O" + std::to_string(level);
      const std::string folder = oracle::FreshFolder(TARVIX_TEST_TMP, "programs_" + stem);
      std::ostringstream text;
      text << "typedef long i32;\ntypedef unsigned long u32;\ntypedef unsigned int24 u24;\n" << Declarations(program, true)
           << "unsigned char done @ 0x5f0;\n" << program.body
           << "void main(void) {\n  compute();\n  done = 1;\n  while (1) {\n  }\n}\n";
      platform::WriteFileAtomically(folder + "/main.c", text.str());
      int exit_code = -1;
      std::string output = RunTool({kBin + "/halcyra_pic18", "-t", "PIC18F452",
                                    "-O" + std::to_string(level), "main.c"},
                                   folder, &exit_code);
      ASSERT_EQ(exit_code, 0) << stem << "\n" << output;
      output = RunTool({kBin + "/lintrel_picmicro", "-ld", kBin + "/lib/", "main.obj", "-t",
                        "PIC18F452", "-d", folder + "/", "-p", "main"},
                       folder, &exit_code);
      ASSERT_EQ(exit_code, 0) << stem << "\n" << output;
      std::vector<unsigned> addresses{kDone};
      for (size_t k = 0; k < program.results.size(); ++k)
        for (int i = 0; i < program.results[k].bytes; ++i)
          addresses.push_back(0x300 + 4 * unsigned(k) + unsigned(i));
      oracle::SimulationResult run =
          oracle::Simulate(folder + "/main.hex", "p18f452", 200000, addresses);
      ASSERT_TRUE(run.ok) << stem << ": " << run.error;
      EXPECT_EQ(run.memory[kDone], 1u) << stem << ": the program did not finish";
      std::vector<unsigned> got;
      for (size_t i = 1; i < addresses.size(); ++i) got.push_back(run.memory[addresses[i]]);
      EXPECT_EQ(got, expected) << stem;
    }
  }
}

}  // namespace
}  // namespace halcyra
}  // namespace tarvix
