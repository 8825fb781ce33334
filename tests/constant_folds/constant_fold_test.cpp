// Constant expressions under unary '-', '~' and '!', constants that decide
// '||' and '&&' in conditions, and rom strings handed on through rom pointer
// variables: folds.c compiled by the four C compilers, linked with the run-time
// library of the core, run in gpsim and compared with the same source built
// for the host at the PIC's widths (char 8 bits, int 16, long 32). The forms
// the compilers refuse are checked by their messages and exit codes, and
// Zorbel's unary minus before a constant by the bytes worked out by hand.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "platform/platform.h"
#include "support/gputils_oracle.h"
#include "support/host_reference.h"
#include "support/tool_run.h"

namespace tarvix {
namespace {

using oracle::ReadText;
using oracle::RunIn;
using oracle::ToolRun;

const std::string kBin = TARVIX_BIN_DIR;
const std::string kFixtures = std::string(TARVIX_SOURCE_DIR) + "/tests/constant_folds/";
constexpr unsigned kResultCount = 48;

struct Target {
  const char* compiler;
  const char* device;   // as -t takes it
  const char* gp_name;  // as gpsim takes it
  const char* library;  // the run-time library of its core
  unsigned results;     // where res lies
};

void PrintTo(const Target& target, std::ostream* out) {
  *out << target.compiler << " " << target.device;
}

const Target kTargets[] = {
    {"ardix_pic18", "PIC18F452", "p18f452", "libc.pic18.lib", 0x100},
    {"ardix++_pic18", "PIC18F452", "p18f452", "libc.pic18.lib", 0x100},
    {"ardix_pic16", "PIC16F877A", "p16f877a", "libc.pic16.lib", 0x120},
    {"ardix++_pic16", "PIC16F877A", "p16f877a", "libc.pic16.lib", 0x120},
    {"ardix_pic16", "PIC16F1825", "p16f1825", "libc.pic16x.lib", 0x120},
    {"ardix++_pic16", "PIC16F1825", "p16f1825", "libc.pic16x.lib", 0x120},
};

// The source as the target takes it. On the 14-bit cores 0x100 is bank 2's
// special registers, so res moves to bank 2's general-purpose bytes, and
// gpsim's PIC16F1825 starts with a watchdog that expires within a few
// hundred cycles.
std::string ForTarget(const std::string& source, const Target& target) {
  if (target.results == 0x100) return source;
  std::string moved = "#pragma config WDTE = OFF\n" +
                      std::regex_replace(source, std::regex("@\\s*0x100\\b"), "@ 0x120");
  return moved;
}


// Compiles, links and runs `file` (main.c or main.bas in `folder`) for the
// target; the bytes of res, or none after a failure reported here.
std::map<unsigned, unsigned> RunProgram(const std::string& folder, const std::string& file,
                                        const Target& target, const std::string& level,
                                        unsigned count) {
  std::vector<std::string> compile = {kBin + "/" + target.compiler, "-t", target.device};
  if (!level.empty()) compile.push_back(level);
  compile.push_back(file);
  ToolRun compiled = RunIn(folder, compile, "compile.txt");
  EXPECT_EQ(compiled.code, 0) << compiled.output;
  if (compiled.code != 0) return {};
  std::vector<std::string> link = {kBin + "/lintrel_picmicro", "-t", target.device};
  if (!level.empty()) link.push_back(level);
  link.insert(link.end(), {"-ld", kBin + "/lib", target.library, "main.obj", "-p", "main"});
  ToolRun linked = RunIn(folder, link, "link.txt");
  EXPECT_EQ(linked.code, 0) << linked.output;
  if (linked.code != 0) return {};
  std::vector<unsigned> addresses;
  for (unsigned k = 0; k < count; ++k) addresses.push_back(target.results + k);
  oracle::SimulationResult run =
      oracle::Simulate(folder + "/main.hex", target.gp_name, 400000, addresses);
  EXPECT_TRUE(run.ok) << run.error;
  return run.memory;
}

class FoldProgram : public ::testing::TestWithParam<std::tuple<Target, const char*>> {};

TEST_P(FoldProgram, BytesEqualTheHosts) {
  const Target target = std::get<0>(GetParam());
  const std::string level = std::get<1>(GetParam());
  const std::string source = ReadText(kFixtures + "folds.c");
  ASSERT_FALSE(source.empty());
  const std::string folder = oracle::FreshFolder(
      TARVIX_TEST_TMP, std::string("constant_folds_") + target.compiler + "_" + target.device +
                           level + "_" + std::to_string(::getpid()));
  std::string error;
  const std::vector<unsigned> expected =
      oracle::HostResultBytes(oracle::FreshFolder(folder, "host"), source, &error);
  ASSERT_EQ(expected.size(), kResultCount) << "the host build failed: " << error;

  ASSERT_TRUE(platform::WriteFileAtomically(folder + "/main.c", ForTarget(source, target)));
  std::map<unsigned, unsigned> memory = RunProgram(folder, "main.c", target, level, kResultCount);
  ASSERT_FALSE(memory.empty());
  for (unsigned k = 0; k < kResultCount; ++k)
    EXPECT_EQ(memory[target.results + k], expected[k]) << "res[" << k << "]";
}

std::string FoldProgramName(const ::testing::TestParamInfo<FoldProgram::ParamType>& info) {
  const Target& target = std::get<0>(info.param);
  std::string name = std::string(target.compiler) + "_" + target.device + "_" +
                     (*std::get<1>(info.param) ? std::get<1>(info.param) + 1 : "default");
  for (char& c : name)
    if (c == '+') c = 'x';
  return name;
}

INSTANTIATE_TEST_SUITE_P(Targets, FoldProgram,
                         ::testing::Combine(::testing::ValuesIn(kTargets),
                                            ::testing::Values("-O0", "")),
                         FoldProgramName);

// A cast to a type of int width or more keeps its type under the minus, as C
// has it at the PIC's widths (the host's wider int would promote it), and so
// does a literal that its suffix or base makes an unsigned int (2298U, 0x8000)
// while a decimal that fits an int stays signed: the bytes of the long
// worked out by hand.
TEST(NegatedCast, KeepsItsUnsignedType) {
  const std::string source =
      "#include <system.h>\nunsigned char res[8] @ 0x100;\nsigned long sl;\n"
      "void main(void)\n{\n    sl = -(unsigned int)2298;\n    res[0] = sl;\n"
      "    res[1] = sl >> 8;\n    res[2] = sl >> 16;\n    res[3] = sl >> 24;\n"
      "    sl = -(unsigned long)2298;\n    res[4] = sl >> 24;\n"
      "    sl = -(2298U);\n    res[5] = sl >> 16;\n"
      "    sl = -(0x8000);\n    res[6] = sl >> 24;\n"
      "    sl = -(2298);\n    res[7] = sl >> 24;\n"
      "    while (1) {\n        asm clrwdt\n    }\n}\n";
  const unsigned expected[] = {0x06, 0xF7, 0x00, 0x00, 0xFF, 0x00, 0x00, 0xFF};
  for (const Target& target : {kTargets[0], kTargets[3]}) {
    SCOPED_TRACE(target.compiler);
    const std::string folder = oracle::FreshFolder(
        TARVIX_TEST_TMP, std::string("constant_folds_cast_") + target.device + "_" +
                             std::to_string(::getpid()));
    ASSERT_TRUE(platform::WriteFileAtomically(folder + "/main.c", ForTarget(source, target)));
    std::map<unsigned, unsigned> memory = RunProgram(folder, "main.c", target, "", 8);
    ASSERT_FALSE(memory.empty());
    for (unsigned k = 0; k < 8; ++k)
      EXPECT_EQ(memory[target.results + k], expected[k]) << "res[" << k << "]";
  }
}

// A minus written against a literal ("-5U", which the reader takes in as one
// token) negates it at the literal's own C type, as the minus before the
// literal in parentheses does: 5U and 0x8000 are unsigned ints, negated at
// 16 bits and then widened, while 0x5 stays an int and 32768 and 40000 are
// longs. Each row leaves the unsigned long `l`, its bytes worked out by hand
// (the host's 32-bit int would negate at 32 bits).
TEST(NegatedLiteral, NegatesAtItsOwnType) {
  struct Row {
    const char* statements;
    uint32_t expected;
  };
  const Row rows[] = {
      {"l = -5U;", 0x0000FFFB},
      {"l = - 5U;", 0x0000FFFB},
      {"l = -0x5;", 0xFFFFFFFB},
      {"l = -0x8000;", 0x00008000},
      {"l = -0xFFFF;", 0x00000001},
      {"l = -32768;", 0xFFFF8000},
      {"l = -40000;", 0xFFFF63C0},
      {"l = -5UL;", 0xFFFFFFFB},
      {"l = ~5U;", 0x0000FFFA},
      {"l = -5U / 5;", 0x00003332},
      {"sl = -5U; l = sl;", 0x0000FFFB},
      {"i = -5U; l = i;", 0xFFFFFFFB},
      {"l = (long)-5U;", 0x0000FFFB},
      {"l = g;", 0x0000FFFB},
      {"{ unsigned long t = -5U; l = t; }", 0x0000FFFB},
      {"l = pass(-5U);", 0x0000FFFB},
      {"l = 0xFFFB; if (l == -5U) l = 1; else l = 2;", 1},
      {"l = 0xFFFFFFFB; if (l == -5U) l = 1; else l = 2;", 2},
  };
  const unsigned count = 4 * unsigned(sizeof rows / sizeof rows[0]);
  std::string source = "#include <system.h>\nunsigned char res[" + std::to_string(count) +
                       "] @ 0x100;\nunsigned long l, g = -5U;\nsigned long sl;\nint i;\n"
                       "unsigned long pass(unsigned long v)\n{\n    return v;\n}\n"
                       "void put(unsigned char at)\n{\n    res[at] = l;\n"
                       "    res[at + 1] = l >> 8;\n    res[at + 2] = l >> 16;\n"
                       "    res[at + 3] = l >> 24;\n}\nvoid main(void)\n{\n";
  unsigned at = 0;
  for (const Row& row : rows) {
    source += std::string("    ") + row.statements + "\n    put(" + std::to_string(at) + ");\n";
    at += 4;
  }
  source += "    while (1) {\n        asm clrwdt\n    }\n}\n";
  for (const Target& target : {kTargets[0], kTargets[3]}) {
    SCOPED_TRACE(target.compiler);
    const std::string folder = oracle::FreshFolder(
        TARVIX_TEST_TMP, std::string("constant_folds_literal_") + target.device + "_" +
                             std::to_string(::getpid()));
    ASSERT_TRUE(platform::WriteFileAtomically(folder + "/main.c", ForTarget(source, target)));
    std::map<unsigned, unsigned> memory = RunProgram(folder, "main.c", target, "", count);
    ASSERT_FALSE(memory.empty());
    for (unsigned k = 0; k < count; ++k)
      EXPECT_EQ(memory[target.results + k], (rows[k / 4].expected >> (8 * (k % 4))) & 0xFF)
          << rows[k / 4].statements << " (byte " << k % 4 << ")";
  }
}

// A rom pointer holds the number of a constant object, a RAM pointer an
// address: a store of the one into the other is refused with the type check's
// message, never an internal error.
TEST(RomPointerStores, AreRefusedWithTheirMessage) {
  struct Case {
    const char* declarations;
    const char* statement;
    const char* message;  // the first line of the compiler's report
    // The C++ compilers choose among overloads first: a call whose arguments
    // fit no parameter list says so.
    bool call = false;
  };
  const Case cases[] = {
      {"rom char *rp; char *q;", "q = rp;",
       "main.c(7:7): error: can't convert 'rom unsigned char*' to 'unsigned char*'"},
      {"rom char *rp; char *q;", "rp = q;",
       "main.c(7:8): error: can't convert 'unsigned char*' to 'rom unsigned char*'"},
      {"rom char *rp;", "char *z = rp;",
       "main.c(7:15): error: can't convert 'rom unsigned char*' to 'unsigned char*'"},
      {"char *q;", "rom char *z = q;",
       "main.c(7:19): error: can't convert 'unsigned char*' to 'rom unsigned char*'"},
      {"int i;", "rom char *z = i;",
       "main.c(7:19): error: can't convert 'signed int' to 'rom unsigned char*'"},
      {"rom char *rp; void *v;", "v = rp;",
       "main.c(7:7): error: can't convert 'rom unsigned char*' to 'void*'"},
      {"rom char t[] = \"ab\"; char *q;", "q = t;",
       "main.c(7:7): error: can't convert 'rom unsigned char[]' to 'unsigned char*'"},
      {"rom char *rp; void f(char *p) { }", "f(rp);",
       "main.c(7:7): error: can't convert 'rom unsigned char*' to 'unsigned char*'", true},
      {"char *q; void f(rom char *p) { }", "f(q);",
       "main.c(7:7): error: can't convert 'unsigned char*' to 'rom unsigned char*'", true},
      {"rom char *rp; char *g(void) { return rp; }", "g();",
       "main.c(3:31): error: can't convert 'rom unsigned char*' to 'unsigned char*'"},
  };
  int n = 0;
  for (const char* compiler : {"ardix_pic18", "ardix++_pic18"}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(compiler) + ": " + c.statement);
      const std::string folder = oracle::FreshFolder(
          TARVIX_TEST_TMP, "constant_folds_rom_" + std::to_string(n++) + "_" +
                               std::to_string(::getpid()));
      ASSERT_TRUE(platform::WriteFileAtomically(
          folder + "/main.c", std::string("#include <system.h>\n\n") + c.declarations +
                                  "\n\nvoid main(void)\n{\n    " + c.statement + "\n}\n"));
      ToolRun run = RunIn(folder, {kBin + "/" + compiler, "-t", "PIC18F452", "main.c"});
      EXPECT_EQ(run.code, 1) << run.output;
      const std::string message = c.call && std::string(compiler) == "ardix++_pic18"
                                      ? "main.c(7:5): error: arguments of 'f' don't match the "
                                        "parameters of call"
                                      : c.message;
      EXPECT_NE(run.output.find(message + "\n"), std::string::npos) << run.output;
      EXPECT_EQ(run.output.find("internal error"), std::string::npos) << run.output;
      EXPECT_EQ(run.output.find("warning: conversion from"), std::string::npos) << run.output;
    }
  }
}

// Zorbel reads `- 5` with a blank as the unary minus applied to 5.
const Target kBasicTargets[] = {
    {"zorbel_pic18", "PIC18F452", "p18f452", "libc.pic18.lib", 0x100},
    {"zorbel_pic16", "PIC16F877A", "p16f877a", "libc.pic16.lib", 0x120},
    {"zorbel_pic16", "PIC16F1825", "p16f1825", "libc.pic16x.lib", 0x120},
};

class BasicUnaryMinus : public ::testing::TestWithParam<std::tuple<Target, const char*>> {};

TEST_P(BasicUnaryMinus, WritesTheBytesWorkedOutByHand) {
  const Target target = std::get<0>(GetParam());
  const std::string level = std::get<1>(GetParam());
  std::string source = ReadText(kFixtures + "unary_minus.bas");
  std::string expected_text = ReadText(kFixtures + "unary_minus.expected");
  ASSERT_FALSE(source.empty());
  std::vector<unsigned> expected;
  std::istringstream words(expected_text);
  for (std::string word; words >> word;) expected.push_back(unsigned(std::stoul(word, nullptr, 16)));
  ASSERT_FALSE(expected.empty());
  if (target.results != 0x100)
    source = "#pragma config WDTE = OFF\n" +
             std::regex_replace(source, std::regex("@ \\$100\\b"), "@ $$120");
  const std::string folder = oracle::FreshFolder(
      TARVIX_TEST_TMP, std::string("constant_folds_basic_") + target.device + level + "_" +
                           std::to_string(::getpid()));
  ASSERT_TRUE(platform::WriteFileAtomically(folder + "/main.bas", source));
  std::map<unsigned, unsigned> memory =
      RunProgram(folder, "main.bas", target, level, unsigned(expected.size()));
  ASSERT_FALSE(memory.empty());
  for (unsigned k = 0; k < expected.size(); ++k)
    EXPECT_EQ(memory[target.results + k], expected[k]) << "res(" << k << ")";
}

std::string BasicName(const ::testing::TestParamInfo<std::tuple<Target, const char*>>& info) {
  const std::string level = std::get<1>(info.param);
  return std::string(std::get<0>(info.param).compiler) + "_" + std::get<0>(info.param).device +
         (level.empty() ? "_default" : "_O0");
}

INSTANTIATE_TEST_SUITE_P(Targets, BasicUnaryMinus,
                         ::testing::Combine(::testing::ValuesIn(kBasicTargets),
                                            ::testing::Values("-O0", "")),
                         BasicName);

// An operand that does not translate is quoted alone, on the line of the
// report, though a BASIC statement's text runs on to the end of its line.
TEST(InvalidOperand, IsQuotedWithoutTheLineEnd) {
  const std::string folder =
      oracle::FreshFolder(TARVIX_TEST_TMP, "constant_folds_operand_" + std::to_string(::getpid()));
  ASSERT_TRUE(platform::WriteFileAtomically(folder + "/main.bas",
                                            "Dim r As Integer\n\nSub main()\n  r = -(nothing)\n"
                                            "  r = 1\nEnd Sub\n"));
  ToolRun run = RunIn(folder, {kBin + "/zorbel_pic18", "-t", "PIC18F452", "main.bas"});
  EXPECT_EQ(run.code, 1) << run.output;
  EXPECT_NE(run.output.find("main.bas(4:7): error: invalid operand '-(nothing)'\n"),
            std::string::npos)
      << run.output;

  ASSERT_TRUE(platform::WriteFileAtomically(
      folder + "/main.c", "#include <system.h>\n\nint r;\n\nvoid main(void)\n{\n"
                          "    r = -(nothing) ;\n}\n"));
  run = RunIn(folder, {kBin + "/ardix_pic18", "-t", "PIC18F452", "main.c"});
  EXPECT_EQ(run.code, 1) << run.output;
  EXPECT_NE(run.output.find("main.c(7:9): error: invalid operand '-(nothing)'\n"), std::string::npos)
      << run.output;
}

}  // namespace
}  // namespace tarvix
