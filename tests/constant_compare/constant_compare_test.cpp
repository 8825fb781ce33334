// Comparisons that C decides in a type other than the operands' own: a
// constant whose C type (int, unsigned int, long, unsigned long by its
// digits and suffix, or its cast) is not the variable's, on either side of
// every operator, as a value and as a condition; and a signed variable
// against an unsigned one that C converts it to. The expected bits follow
// C's usual arithmetic conversions at int 16 and long 32: `a < 40000` with
// an int a compares as long, `u < -1` with an unsigned int u compares with
// 65535. The programs include <system.h>, are compiled by the real
// compilers, linked with the core's library and run in gpsim; each leaves
// the number of checks, the number that failed and the first failure at
// `res`.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "platform/platform.h"
#include "support/gputils_oracle.h"
#include "support/tool_run.h"

namespace tarvix {
namespace {

using oracle::RunIn;
using oracle::ToolRun;

const std::string kBin = TARVIX_BIN_DIR;

struct Target {
  const char* name;
  const char* compiler;
  const char* extension;
  const char* device;
  const char* gp_name;
  const char* library;
  unsigned results;
};
const Target kTargets[] = {
    {"C18", "ardix_pic18", "c", "PIC18F452", "p18f452", "libc.pic18.lib", 0x100},
    {"Cpp18", "ardix++_pic18", "cpp", "PIC18F452", "p18f452", "libc.pic18.lib", 0x100},
    {"C16F877A", "ardix_pic16", "c", "PIC16F877A", "p16f877a", "libc.pic16.lib", 0x120},
    {"Cpp16F877A", "ardix++_pic16", "cpp", "PIC16F877A", "p16f877a", "libc.pic16.lib", 0x120},
    {"C16F1825", "ardix_pic16", "c", "PIC16F1825", "p16f1825", "libc.pic16x.lib", 0x120},
};

void PrintTo(const Target& target, std::ostream* out) { *out << target.name; }

// A C integer type at the PIC's widths.
struct Type {
  const char* tag;
  const char* name;
  int bits;
  bool is_signed;
};
const Type kTypes[] = {
    {"u8", "unsigned char", 8, false}, {"s8", "signed char", 8, true},
    {"u16", "unsigned int", 16, false}, {"s16", "int", 16, true},
    {"u32", "unsigned long", 32, false}, {"s32", "long", 32, true},
};
void PrintTo(const Type& type, std::ostream* out) { *out << type.tag; }

int64_t Min(const Type& t) { return t.is_signed ? -(int64_t(1) << (t.bits - 1)) : 0; }
int64_t Max(const Type& t) {
  return t.is_signed ? (int64_t(1) << (t.bits - 1)) - 1 : (int64_t(1) << t.bits) - 1;
}
bool Holds(const Type& t, int64_t v) { return v >= Min(t) && v <= Max(t); }
int64_t Convert(int64_t v, int bits, bool is_signed) {
  uint64_t mask = (uint64_t(1) << bits) - 1;
  uint64_t cut = uint64_t(v) & mask;
  if (is_signed && ((cut >> (bits - 1)) & 1)) cut |= ~mask;
  return int64_t(cut);
}

// A constant as written, with the type and value C gives it at int 16.
struct Constant {
  const char* text;
  int bits;
  bool is_signed;
  int64_t value;
};
const Constant kConstants[] = {
    {"-1", 16, true, -1},
    {"0", 16, true, 0},
    {"255", 16, true, 255},
    {"300", 16, true, 300},
    {"-300", 16, true, -300},
    {"32767", 16, true, 32767},
    {"40000", 32, true, 40000},
    {"-40000", 32, true, -40000},
    {"0x8000", 16, false, 32768},
    {"65535", 32, true, 65535},
    {"65535u", 16, false, 65535},
    {"1u", 16, false, 1},
    {"200u", 16, false, 200},
    {"-1L", 32, true, -1},
    {"70000", 32, true, 70000},
    {"-70000", 32, true, -70000},
    {"0x80000000", 32, false, 2147483648LL},
    {"4294967295", 32, false, 4294967295LL},
    {"1UL", 32, false, 1},
    {"(unsigned char)-1", 8, false, 255},
    {"(signed char)200", 8, true, -56},
    {"(unsigned int)-1", 16, false, 65535},
    {"(long)-1", 32, true, -1},
    {"(unsigned long)-2", 32, false, 4294967294LL},
};
constexpr size_t kConstantCount = sizeof kConstants / sizeof kConstants[0];
constexpr size_t kPerProgram = 6;

// The common type of two operands by C's usual arithmetic conversions at
// int 16, long 32 (both chars become int first).
void Common(int a_bits, bool a_signed, int b_bits, bool b_signed, int* bits, bool* is_signed) {
  if (a_bits < 16) a_bits = 16, a_signed = true;
  if (b_bits < 16) b_bits = 16, b_signed = true;
  *bits = a_bits > b_bits ? a_bits : b_bits;
  *is_signed = !((a_bits == *bits && !a_signed) || (b_bits == *bits && !b_signed));
}

const char* const kOperators[] = {"<", "<=", ">", ">=", "==", "!="};
bool Holds(int op, int64_t a, int64_t b) {
  switch (op) {
    case 0: return a < b;
    case 1: return a <= b;
    case 2: return a > b;
    case 3: return a >= b;
    case 4: return a == b;
    default: return a != b;
  }
}

// The six result bits of `x OP y` in C for x of type xt and y of type yt.
unsigned Bits(int64_t x, int x_bits, bool x_signed, int64_t y, int y_bits, bool y_signed) {
  int bits;
  bool is_signed;
  Common(x_bits, x_signed, y_bits, y_signed, &bits, &is_signed);
  int64_t cx = Convert(x, bits, is_signed), cy = Convert(y, bits, is_signed);
  unsigned v = 0;
  for (int op = 0; op < 6; ++op) v = v * 2 + Holds(op, cx, cy);
  return v;
}

// The variable's values the checks take: the type's edges, the signs and
// the constants' neighbourhoods that the type holds.
std::vector<int64_t> Values(const Type& t) {
  std::vector<int64_t> out;
  for (int64_t v : {Min(t), Min(t) + 1, int64_t(-57), int64_t(-1), int64_t(0), int64_t(1),
                    int64_t(200), int64_t(255), int64_t(300), int64_t(32767), int64_t(32768),
                    int64_t(40000), int64_t(65535), int64_t(70000), Max(t) - 1, Max(t)})
    if (Holds(t, v)) {
      bool seen = false;
      for (int64_t w : out) seen = seen || w == v;
      if (!seen) out.push_back(v);
    }
  return out;
}

std::string Literal(const Type& t, int64_t v) {
  if (t.is_signed && t.bits == 32 && v == Min(t)) return "(-2147483647L - 1)";
  if (t.is_signed && t.bits == 16 && v == Min(t)) return "(-32767 - 1)";
  std::string text = std::to_string(v);
  if (t.bits == 32) text += t.is_signed ? "L" : "UL";
  else if (t.bits == 16 && !t.is_signed) text += "U";
  return text;
}

// The code that leaves the six value bits in v and the six condition bits
// in c for `left OP right`.
std::string CompareBody(const std::string& left, const std::string& right) {
  std::ostringstream out;
  out << "    v = 0;\n    c = 0;\n";
  for (const char* op : kOperators) {
    out << "    r = (" << left << " " << op << " " << right << ");\n    v = v + v + r;\n";
    out << "    c = c + c;\n    if (" << left << " " << op << " " << right << ")\n        c = c + 1;\n";
  }
  return out.str();
}

std::string Prologue(const Target& target) {
  std::ostringstream out;
  out << "#include <system.h>\n";
  if (target.results != 0x100) out << "#pragma config WDTE = OFF\n";
  out << "unsigned char res[8] @ 0x" << std::hex << target.results << std::dec << ";\n"
      << "unsigned int count, first;\nunsigned char bad, first_got, first_want;\n"
      << "void check(unsigned char got, unsigned char want)\n{\n    count++;\n"
      << "    if (got != want) {\n        if (bad == 0) {\n            first = count;\n"
      << "            first_got = got;\n            first_want = want;\n        }\n"
      << "        bad++;\n    }\n}\n";
  return out.str();
}

std::string Epilogue(const std::string& calls) {
  return "void main(void)\n{\n    count = 0;\n    bad = 0;\n    first = 0;\n" + calls +
         "    res[0] = bad;\n    res[1] = first;\n    res[2] = first >> 8;\n"
         "    res[3] = count;\n    res[4] = count >> 8;\n    res[5] = first_got;\n"
         "    res[6] = first_want;\n    res[7] = 0xA5;\n"
         "    while (1) {\n        asm clrwdt\n    }\n}\n";
}

// One program: a variable of `type` against the constants of group `group`
// on both sides. `described` names each check in order.
std::string ConstantProgram(const Target& target, const Type& type, size_t group,
                            std::vector<std::string>* described) {
  std::ostringstream out, calls;
  out << Prologue(target);
  for (size_t k = group * kPerProgram; k < (group + 1) * kPerProgram && k < kConstantCount; ++k) {
    const Constant& constant = kConstants[k];
    std::string name = "against_" + std::to_string(k);
    out << "void " << name << "(" << type.name
        << " a, unsigned char want_l, unsigned char want_r)\n{\n    unsigned char v, c, r;\n"
        << CompareBody("a", constant.text) << "    check(v, want_l);\n    check(c, want_l);\n"
        << CompareBody(constant.text, "a") << "    check(v, want_r);\n    check(c, want_r);\n}\n";
    for (int64_t a : Values(type)) {
      unsigned left = Bits(a, type.bits, type.is_signed, constant.value, constant.bits,
                           constant.is_signed);
      unsigned right = Bits(constant.value, constant.bits, constant.is_signed, a, type.bits,
                            type.is_signed);
      calls << "    " << name << "(" << Literal(type, a) << ", " << left << ", " << right
            << ");\n";
      std::string what = std::string(type.tag) + " a = " + std::to_string(a) + ", constant " +
                         constant.text + ": ";
      for (const char* form : {"a OP constant, value", "a OP constant, condition",
                               "constant OP a, value", "constant OP a, condition"})
        described->push_back(what + form);
    }
  }
  out << Epilogue(calls.str());
  return out.str();
}

// A signed variable against an unsigned one: C converts the signed one
// when the unsigned type is at least as wide after the promotions.
std::string VariableProgram(const Target& target, const Type& s,
                            std::vector<std::string>* described) {
  std::ostringstream out, calls;
  out << Prologue(target);
  {
    for (const Type& u : kTypes) {
      if (u.is_signed) continue;
      std::string name = std::string("pair_") + s.tag + "_" + u.tag;
      out << "void " << name << "(" << s.name << " a, " << u.name
          << " b, unsigned char want_l, unsigned char want_r)\n{\n    unsigned char v, c, r;\n"
          << CompareBody("a", "b") << "    check(v, want_l);\n    check(c, want_l);\n"
          << CompareBody("b", "a") << "    check(v, want_r);\n    check(c, want_r);\n}\n";
      for (int64_t a : {Min(s), int64_t(-1), int64_t(0), int64_t(5), Max(s)})
        for (int64_t b : {int64_t(0), int64_t(5), Max(u)}) {
          calls << "    " << name << "(" << Literal(s, a) << ", " << Literal(u, b) << ", "
                << Bits(a, s.bits, true, b, u.bits, false) << ", "
                << Bits(b, u.bits, false, a, s.bits, true) << ");\n";
          std::string what = std::string(s.tag) + " " + std::to_string(a) + " against " + u.tag +
                             " " + std::to_string(b) + ": ";
          for (const char* form : {"a OP b, value", "a OP b, condition", "b OP a, value",
                                   "b OP a, condition"})
            described->push_back(what + form);
        }
    }
  }
  out << Epilogue(calls.str());
  return out.str();
}

void CheckProgram(const Target& target, const std::string& level, const std::string& tag,
         const std::string& source, const std::vector<std::string>& described) {
  const std::string stem = "cmp";
  const std::string folder = oracle::FreshFolder(
      TARVIX_TEST_TMP, std::string("constant_compare_") + target.name + "_" + tag + level + "_" +
                           std::to_string(::getpid()));
  const std::string file = stem + "." + target.extension;
  ASSERT_TRUE(platform::WriteFileAtomically(folder + "/" + file, source));
  std::vector<std::string> compile = {kBin + "/" + target.compiler, "-t", target.device};
  if (!level.empty()) compile.push_back(level);
  compile.push_back(file);
  ToolRun compiled = RunIn(folder, compile, "compile.txt");
  ASSERT_EQ(compiled.code, 0) << compiled.output;
  ToolRun linked = RunIn(folder, {kBin + "/lintrel_picmicro", "-t", target.device, "-ld",
                                  kBin + "/lib", target.library, stem + ".obj", "-p", stem},
                         "link.txt");
  ASSERT_EQ(linked.code, 0) << linked.output;
  std::vector<unsigned> addresses;
  for (unsigned i = 0; i < 8; ++i) addresses.push_back(target.results + i);
  oracle::SimulationResult run =
      oracle::Simulate(folder + "/" + stem + ".hex", target.gp_name, 3000000, addresses);
  ASSERT_TRUE(run.ok) << run.error;
  auto at = [&](unsigned i) { return run.memory[target.results + i]; };
  ASSERT_EQ(at(7), 0xA5u) << "the program did not finish";
  EXPECT_EQ(at(3) + 256 * at(4), described.size()) << "not every check ran";
  const unsigned first = at(1) + 256 * at(2);
  EXPECT_EQ(at(0), 0u) << "first failure: check " << first << ", "
                       << (first >= 1 && first <= described.size() ? described[first - 1] : "?")
                       << ": got 0x" << std::hex << at(5) << ", want 0x" << at(6)
                       << " (bits from the top: < <= > >= == !=; " << folder << "/" << file << ")";
}

class ConstantCompare
    : public ::testing::TestWithParam<std::tuple<Target, const char*, Type, size_t>> {};

TEST_P(ConstantCompare, DecidedInTheCommonType) {
  const Target target = std::get<0>(GetParam());
  const Type type = std::get<2>(GetParam());
  const size_t group = std::get<3>(GetParam());
  std::vector<std::string> described;
  const std::string source = ConstantProgram(target, type, group, &described);
  CheckProgram(target, std::get<1>(GetParam()), std::string(type.tag) + "_" + std::to_string(group), source,
      described);
}

std::string ConstantName(const ::testing::TestParamInfo<ConstantCompare::ParamType>& info) {
  std::string level = std::get<1>(info.param);
  return std::string(std::get<0>(info.param).name) + "_" + std::get<2>(info.param).tag + "_" +
         std::to_string(std::get<3>(info.param)) + "_" +
         (level.empty() ? "default" : level.substr(1));
}

INSTANTIATE_TEST_SUITE_P(
    Constants, ConstantCompare,
    ::testing::Combine(::testing::ValuesIn(kTargets), ::testing::Values("-O0", ""),
                       ::testing::ValuesIn(kTypes),
                       ::testing::Range(size_t(0), (kConstantCount + kPerProgram - 1) / kPerProgram)),
    ConstantName);

class MixedSigns : public ::testing::TestWithParam<std::tuple<Target, const char*, Type>> {};

TEST_P(MixedSigns, SignedOperandConvertedAsC) {
  const Target target = std::get<0>(GetParam());
  const Type type = std::get<2>(GetParam());
  std::vector<std::string> described;
  const std::string source = VariableProgram(target, type, &described);
  CheckProgram(target, std::get<1>(GetParam()), std::string("mixed_") + type.tag, source,
               described);
}

std::string MixedName(const ::testing::TestParamInfo<MixedSigns::ParamType>& info) {
  std::string level = std::get<1>(info.param);
  return std::string(std::get<0>(info.param).name) + "_" + std::get<2>(info.param).tag + "_" +
         (level.empty() ? "default" : level.substr(1));
}

const Type kSignedTypes[] = {kTypes[1], kTypes[3], kTypes[5]};

INSTANTIATE_TEST_SUITE_P(Pairs, MixedSigns,
                         ::testing::Combine(::testing::ValuesIn(kTargets),
                                            ::testing::Values("-O0", ""),
                                            ::testing::ValuesIn(kSignedTypes)),
                         MixedName);

}  // namespace
}  // namespace tarvix
