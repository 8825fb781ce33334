// Programs over rom strings and RAM string literals, compiled by
// halcyra_pic18 at -O0 and -O2 (each unit apart), linked by
// lintrel_picmicro and run in gpsim: each result must hold the bytes the
// host's C compiler computes for the same units, where rom is const.
#include <gtest/gtest.h>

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

struct SProgram {
  const char* name;
  int results;                     // unsigned char r0, r1 ...
  std::vector<const char*> units;  // the first ends with "void compute(void)"
};

const SProgram kPrograms[] = {
    {"rom_tables",
     9,
     {"rom char *table = \"\\x10\\x20\\x30\\x40\";\n"
      "rom char *text = \"hello\";\n"
      "unsigned char pick(rom char *s, unsigned char i) { return s[i]; }\n"
      "void compute(void) {\n"
      "  unsigned char i; unsigned char n; unsigned char sum;\n"
      "  r0 = table[2];\n"
      "  i = 3; r1 = table[i];\n"
      "  n = 0; while (text[n]) n++;\n"
      "  r2 = n;\n"
      "  sum = 0; for (i = 0; text[i]; i++) sum = sum + text[i];\n"
      "  r3 = sum;\n"
      "  r4 = pick((rom char *)\"xyz\", 1);\n"
      "  r5 = pick(table, 0);\n"
      "  r6 = pick(text, 5);\n"
      "  { rom char *u = text; r7 = u[1]; u = table; r8 = u[3]; }\n"
      "}\n"}},
    // A literal read through a cast and literals passed to rom pointer
    // parameters, by an ordinary call, an inline one and a pointer, are rom
    // strings like a rom pointer's initialiser.
    {"rom_literals",
     8,
     {"rom char *greeting = \"hello\";\n"
      "unsigned char at(rom char *s, unsigned char i) { return s[i]; }\n"
      "static inline unsigned char second(rom char *s) { return s[1]; }\n"
      "unsigned char length(rom char *s) { unsigned char n; n = 0; while (s[n]) n++; return n; }\n"
      "void compute(void) {\n"
      "  unsigned char i; unsigned char (*f)(rom char *s, unsigned char i);\n"
      "  r0 = ((rom char *)\"xy\")[1];\n"
      "  i = 2; r1 = ((rom char *)\"abc\")[i];\n"
      "  r2 = at(\"xyz\", 2);\n"
      "  r3 = length(\"four\");\n"
      "  r4 = second(\"PQ\");\n"
      "  f = at; r5 = f(\"uvw\", 0);\n"
      "  r6 = at(greeting, 4);\n"
      "  r7 = length(\"hello\") + greeting[0];\n"
      "}\n"}},
    // A name for a rom pointer type reads through the rom reader like the
    // type it names.
    {"rom_typedef",
     5,
     {"typedef rom char *RP;\n"
      "RP word = \"hello\";\n"
      "unsigned char at(RP s, unsigned char i) { return s[i]; }\n"
      "void compute(void) {\n"
      "  unsigned char i; RP q = \"xyz\";\n"
      "  r0 = word[1];\n"
      "  i = 4; r1 = word[i];\n"
      "  r2 = q[2];\n"
      "  i = 0; r3 = q[i];\n"
      "  r4 = at(word, 3);\n"
      "}\n"}},
    // Each unit refers to its rom strings by their ids; the link numbers
    // the objects of both.
    {"rom_two_units",
     5,
     {"rom char *first = \"abc\";\n"
      "extern unsigned char second_at(unsigned char i);\n"
      "void compute(void) {\n"
      "  unsigned char i;\n"
      "  r0 = first[1];\n"
      "  i = 0; r1 = second_at(i);\n"
      "  i = 2; r2 = second_at(i);\n"
      "  r3 = first[2];\n"
      "  r4 = second_at(first[3]);\n"
      "}\n",
      "rom char *second = \"ROM\";\n"
      "rom char *other = \"abc\";\n"
      "unsigned char second_at(unsigned char i) { return second[i] + other[i]; }\n"}},
    {"ram_strings",
     9,
     {"char *greeting = \"hi\";\n"
      "unsigned char first_of(char *p) { return p[0]; }\n"
      "unsigned char length(char *p) { unsigned char n; n = 0; while (p[n] != 0) n++; return n; }\n"
      "void compute(void) {\n"
      "  char *s = \"ab\";\n"
      "  char *t;\n"
      "  r0 = s[0]; r1 = s[1]; r2 = s[2];\n"
      "  r3 = first_of(\"xy\");\n"
      "  r4 = length(\"hello\");\n"
      "  t = \"ab\"; r5 = t[1];\n"
      "  r6 = (s == t);\n"
      "  r7 = length(s + 1);\n"
      "  r8 = greeting[1];\n"
      "}\n"}},
    // A literal for a pointer member is the pointer to the string; for a
    // char-array member it is the characters, a nested struct's too.
    {"struct_pointer_members",
     7,
     {"struct S { char *p; char c; };\n"
      "struct S gs = {\"ab\", 3};\n"
      "struct S ga[2] = {{\"ij\", 7}, {\"kl\", 8}};\n"
      "void compute(void) {\n"
      "  struct S ls = {\"mn\", 9};\n"
      "  r0 = gs.p[0]; r1 = gs.p[1] + gs.c; r2 = gs.p[2];\n"
      "  r3 = ls.p[1] + ls.c; r4 = ls.p[0];\n"
      "  r5 = ga[1].p[0] + ga[1].c; r6 = ga[0].p[1];\n"
      "}\n"}},
    {"struct_rom_pointer_members",
     5,
     {"struct R { rom char *p; char c; };\n"
      "struct R gr = {\"xyz\", 4};\n"
      "void compute(void) {\n"
      "  struct R lr = {\"uv\", 2};\n"
      "  r0 = gr.p[2]; r1 = gr.p[3]; r2 = gr.c;\n"
      "  r3 = lr.p[1]; r4 = lr.c;\n"
      "}\n"}},
    {"struct_array_members",
     9,
     {"struct T { char a[3]; char d; };\n"
      "struct N { struct T t; char e; };\n"
      "struct T gt = {\"cd\", 5};\n"
      "struct N gn = {\"ef\", 6, 7};\n"
      "struct T gb = {{\"w\"}, 1};\n"
      "void compute(void) {\n"
      "  struct T lt = {\"op\", 10};\n"
      "  r0 = gt.a[0]; r1 = gt.a[1]; r2 = gt.a[2] + gt.d;\n"
      "  r3 = lt.a[0]; r4 = lt.a[1]; r5 = lt.a[2] + lt.d;\n"
      "  r6 = gn.t.a[1] + gn.t.d; r7 = gn.e;\n"
      "  r8 = gb.a[0] + gb.a[1] + gb.d;\n"
      "}\n"}},
    // A char array's literal in braces of its own; struct names that are
    // also the system header's template parameter names (T, R).
    {"braced_strings",
     9,
     {"struct T { char a[3]; };\n"
      "struct R { char k; };\n"
      "struct T gt = {\"ab\"};\n"
      "char *g = \"xy\";\n"
      "char m[2][3] = {\"ab\", \"cd\"};\n"
      "char b[3] = {\"ef\"};\n"
      "char c[] = {\"ghi\"};\n"
      "unsigned char d[4] = {\"jk\"};\n"
      "void compute(void) {\n"
      "  char l[3] = {\"mn\"};\n"
      "  struct R rr = {14};\n"
      "  r0 = g[1]; r1 = m[1][1] + b[1]; r2 = c[2]; r3 = sizeof(c);\n"
      "  r4 = d[3] + d[1]; r5 = l[1] + l[2]; r6 = rr.k & 6; r7 = gt.a[1];\n"
      "  r8 = m[0][2] + c[3];\n"
      "}\n"}},
};

std::string Results(int count, bool at_addresses) {
  std::ostringstream text;
  for (int k = 0; k < count; ++k) {
    text << "unsigned char r" << k;
    if (at_addresses) text << " @ 0x" << std::hex << 0x300 + k << std::dec;
    text << ";\n";
  }
  return text.str();
}

std::string UnitName(size_t k) { return "u" + std::to_string(k) + ".c"; }

std::vector<unsigned> HostBytes(const SProgram& program) {
  const std::string folder =
      oracle::FreshFolder(TARVIX_TEST_TMP, std::string("host_") + program.name);
  const std::string prelude = "#define rom const\n";
  std::vector<std::string> argv{"/usr/bin/cc", "-std=c99", "-o", "host"};
  for (size_t k = 0; k < program.units.size(); ++k) {
    std::string text = prelude + program.units[k];
    if (k == 0) {
      text = "#include <stdio.h>\n" + prelude + Results(program.results, false) +
             program.units[0] + "int main(void) {\n  compute();\n";
      for (int r = 0; r < program.results; ++r) text += "  printf(\"%u \", r" + std::to_string(r) + ");\n";
      text += "  return 0;\n}\n";
    }
    platform::WriteFileAtomically(folder + "/" + UnitName(k), text);
    argv.push_back(UnitName(k));
  }
  std::string error;
  std::vector<unsigned> bytes = oracle::HostNumbers(folder, argv, &error);
  EXPECT_TRUE(error.empty()) << error;
  return bytes;
}

TEST(StringProgramsInGpsim, ResultsEqualTheHosts) {
  const unsigned kDone = 0x5F0;
  for (const SProgram& program : kPrograms) {
    const std::vector<unsigned> expected = HostBytes(program);
    ASSERT_EQ(expected.size(), size_t(program.results)) << program.name;
    for (int level : {0, 2}) {
      const std::string stem = std::string(program.name) + "_O" + std::to_string(level);
      const std::string folder = oracle::FreshFolder(TARVIX_TEST_TMP, "strings_" + stem);
      std::vector<std::string> objects;
      for (size_t k = 0; k < program.units.size(); ++k) {
        std::string text = program.units[k];
        if (k == 0)
          text = Results(program.results, true) + "unsigned char done @ 0x5f0;\n" + text +
                 "void main(void) {\n  compute();\n  done = 1;\n  while (1) {\n  }\n}\n";
        platform::WriteFileAtomically(folder + "/" + UnitName(k), text);
        const oracle::ToolRun compiled =
            oracle::RunIn(folder, {kBin + "/halcyra_pic18", "-t", "PIC18F452",
                                   "-O" + std::to_string(level), UnitName(k)});
        ASSERT_EQ(compiled.code, 0) << stem << "\n" << compiled.output;
        objects.push_back("u" + std::to_string(k) + ".obj");
      }
      const oracle::ToolRun linked = oracle::LinkProgram(kBin, folder, objects, "PIC18F452");
      ASSERT_EQ(linked.code, 0) << stem << "\n" << linked.output;
      std::vector<unsigned> addresses{kDone};
      for (int k = 0; k < program.results; ++k) addresses.push_back(0x300 + unsigned(k));
      oracle::SimulationResult run =
          oracle::Simulate(folder + "/main.hex", "p18f452", 400000, addresses);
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
