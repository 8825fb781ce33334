// Every comparison operator on every pair of 8, 16 and 32-bit operands whose
// values C compares as they are (no signed operand converted to an unsigned
// type of its rank or wider), with variables and with constants on either
// side, as a value and as a condition, also inside && and || used as a
// value. The programs are generated here, compiled by the real compilers,
// linked with the core's library and run in gpsim. Each calls check(got,
// want) with the bits its comparisons gave and the bits the host worked out
// for the same values; it leaves the number of checks, the number that
// failed and the first failure at `res`.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "platform/platform.h"
#include "support/gputils_oracle.h"
#include "support/tool_run.h"
#include "comparison_cases.h"

namespace tarvix {
namespace {

using oracle::RunIn;
using oracle::ToolRun;
using namespace comparisons;

const std::string kBin = TARVIX_BIN_DIR;

struct Target {
  const char* name;
  const char* compiler;
  const char* extension;
  const char* device;
  const char* gp_name;
  const char* library;
  unsigned results;  // where res lies: bank 2's general bytes on the 14-bit cores
  const char* header;
};
const Target kTargets[] = {
    {"C18", "ardix_pic18", "c", "PIC18F452", "p18f452", "libc.pic18.lib", 0x100, "system.h"},
    {"Cpp18", "ardix++_pic18", "cpp", "PIC18F452", "p18f452", "libc.pic18.lib", 0x100, "system.h"},
    {"C16F877A", "ardix_pic16", "c", "PIC16F877A", "p16f877a", "libc.pic16.lib", 0x120, "system.h"},
    {"C16F1825", "ardix_pic16", "c", "PIC16F1825", "p16f1825", "libc.pic16x.lib", 0x120, "system.h"},
};

// The body that leaves the value bits in v and the condition bits in c for
// the operands `left` and `right`.
std::string CompareBody(const std::string& left, const std::string& right, bool logical) {
  std::ostringstream out;
  out << "    v = 0;\n    c = 0;\n";
  for (const char* op : kOperators) {
    out << "    r = (" << left << " " << op << " " << right << ");\n    v = v + v + r;\n";
    out << "    c = c + c;\n    if (" << left << " " << op << " " << right << ")\n        c = c + 1;\n";
  }
  if (logical) {
    out << "    r = (" << left << " < " << right << ") && (" << right << " > " << left
        << ");\n    v = v + v + r;\n";
    out << "    r = (" << left << " > " << right << ") || (" << left << " == " << right
        << ");\n    v = v + v + r;\n";
    out << "    c = c + c;\n    if ((" << left << " < " << right << ") || (" << left
        << " == " << right << "))\n        c = c + 1;\n";
    out << "    c = c + c;\n    if ((" << left << " >= " << right << ") && (" << left
        << " != " << right << "))\n        c = c + 1;\n";
  }
  return out.str();
}

// The two programs of a type: its variables against those of every type
// they are compared with by value, with the counted loops; or against
// constants on either side.
enum class Part { kVariables, kConstants };

// One program: the comparisons whose left operand has the type `left`.
// `checks` receives the number of checks it makes.
std::string ProgramSource(const Target& target, const CType& left, Part part, unsigned* checks) {
  std::ostringstream out;
  out << "#include <" << target.header << ">\n";
  if (target.results != 0x100) out << "#pragma config WDTE = OFF\n";
  out << "unsigned char res[8] @ 0x" << std::hex << target.results << std::dec << ";\n"
      << "unsigned int count, first;\nunsigned char bad, first_got, first_want;\n"
      << "void check(unsigned char got, unsigned char want)\n{\n    count++;\n"
      << "    if (got != want) {\n        if (bad == 0) {\n            first = count;\n"
      << "            first_got = got;\n            first_want = want;\n        }\n"
      << "        bad++;\n    }\n}\n";
  std::ostringstream calls;
  *checks = 0;
  for (const CType& right : kTypes) {
    if (part != Part::kVariables || !ComparedByValue(left, right)) continue;
    std::string name = std::string("cmp_") + left.tag + "_" + right.tag;
    out << "void " << name << "(" << left.name << " a, " << right.name
        << " b, unsigned char want_v, unsigned char want_c)\n{\n"
        << "    unsigned char v, c, r;\n"
        << CompareBody("a", "b", true) << "    check(v, want_v);\n    check(c, want_c);\n}\n";
    for (const auto& p : ValuePairs(left, right)) {
      calls << "    " << name << "(" << Literal(left, p.first) << ", " << Literal(right, p.second)
            << ", " << ValueBits(p.first, p.second) << ", " << ConditionBits(p.first, p.second)
            << ");\n";
      *checks += 2;
    }
  }
  // Constants at the edges, on the right and on the left of a variable.
  std::vector<int64_t> edges = EdgeValues(left);
  for (size_t k = 0; part == Part::kConstants && k < edges.size(); ++k) {
    const int64_t constant = edges[k];
    const std::string text = Literal(left, constant);
    std::string name = std::string("const_") + left.tag + "_" + std::to_string(k);
    out << "void " << name << "(" << left.name
        << " a, unsigned char want_v, unsigned char want_c, unsigned char want_rv,"
        << " unsigned char want_rc)\n{\n    unsigned char v, c, r;\n"
        << CompareBody("a", text, false) << "    check(v, want_v);\n    check(c, want_c);\n"
        << CompareBody(text, "a", false) << "    check(v, want_rv);\n    check(c, want_rc);\n}\n";
    for (int64_t a : {constant - 1, constant, constant + 1}) {
      if (!Holds(left, a)) continue;
      calls << "    " << name << "(" << Literal(left, a) << ", " << (ValueBits(a, constant) >> 2)
            << ", " << (ConditionBits(a, constant) >> 2) << ", " << (ValueBits(constant, a) >> 2)
            << ", " << (ConditionBits(constant, a) >> 2) << ");\n";
      *checks += 4;
    }
  }
  // Counted loops: `<` on the loop variable against a constant and
  // against a variable.
  if (part == Part::kVariables && left.bits == 16) {
    out << "void loops(void)\n{\n    " << left.name << " i, n;\n    unsigned int steps;\n"
        << "    unsigned char lo, hi;\n    steps = 0;\n";
    out << (left.is_signed ? "    for (i = -5; i < 1000; i++)\n" : "    for (i = 0; i < 1000; i++)\n")
        << "        steps++;\n    n = 300;\n    for (i = 0; i > n || i < n; i++)\n"
        << "        steps++;\n    lo = steps;\n    hi = steps >> 8;\n"
        << "    check(lo, " << ((left.is_signed ? 1305 : 1300) & 0xFF) << ");\n"
        << "    check(hi, " << ((left.is_signed ? 1305 : 1300) >> 8) << ");\n}\n";
    calls << "    loops();\n";
    *checks += 2;
  }
  out << "void main(void)\n{\n    count = 0;\n    bad = 0;\n    first = 0;\n" << calls.str()
      << "    res[0] = bad;\n    res[1] = first;\n    res[2] = first >> 8;\n"
      << "    res[3] = count;\n    res[4] = count >> 8;\n    res[5] = first_got;\n"
      << "    res[6] = first_want;\n    res[7] = 0xA5;\n"
      << "    while (1) {\n        asm clrwdt\n    }\n}\n";
  return out.str();
}

// The check numbered `n` (from 1) in the order the program makes them.
std::string DescribeCheck(const CType& left, Part part, unsigned n) {
  unsigned k = 0;
  for (const CType& right : kTypes) {
    if (part != Part::kVariables || !ComparedByValue(left, right)) continue;
    for (const auto& p : ValuePairs(left, right)) {
      for (const char* form : {"value", "condition"})
        if (++k == n)
          return std::string(left.tag) + " " + std::to_string(p.first) + " against " + right.tag +
                 " " + std::to_string(p.second) + " as a " + form;
    }
  }
  std::vector<int64_t> edges = EdgeValues(left);
  if (part == Part::kVariables) edges.clear();
  for (int64_t constant : edges)
    for (int64_t a : {constant - 1, constant, constant + 1}) {
      if (!Holds(left, a)) continue;
      for (const char* form : {"a OP constant, value", "a OP constant, condition",
                               "constant OP a, value", "constant OP a, condition"})
        if (++k == n)
          return std::string(left.tag) + " a = " + std::to_string(a) + ", constant " +
                 std::to_string(constant) + ": " + form;
    }
  return "the counted loops";
}

void PrintTo(const Target& target, std::ostream* out) { *out << target.name; }
void PrintTo(Part part, std::ostream* out) {
  *out << (part == Part::kVariables ? "variables" : "constants");
}

class ComparisonProgram
    : public ::testing::TestWithParam<std::tuple<Target, const char*, CType, Part>> {};

TEST_P(ComparisonProgram, EveryFormGivesTheHostsAnswer) {
  const Target target = std::get<0>(GetParam());
  const std::string level = std::get<1>(GetParam());
  const CType left = std::get<2>(GetParam());
  const Part part = std::get<3>(GetParam());
  unsigned checks = 0;
  const std::string source = ProgramSource(target, left, part, &checks);
  const std::string stem = "cmp";
  const std::string folder = oracle::FreshFolder(
      TARVIX_TEST_TMP, std::string("comparisons_") + target.name + "_" + left.tag +
                           (part == Part::kVariables ? "_vars" : "_constants") + level + "_" +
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
  EXPECT_EQ(at(3) + 256 * at(4), checks) << "not every check ran";
  const unsigned first = at(1) + 256 * at(2);
  EXPECT_EQ(at(0), 0u) << "first failure: check " << first << ", " << DescribeCheck(left, part, first)
                       << ": got 0x" << std::hex << at(5) << ", want 0x" << at(6)
                       << " (bits from the top: < <= > >= == !=, then the && and || forms; "
                       << folder << "/" << file << ")";
}

std::string TestName(const ::testing::TestParamInfo<ComparisonProgram::ParamType>& info) {
  std::string level = std::get<1>(info.param);
  return std::string(std::get<0>(info.param).name) + "_" + std::get<2>(info.param).tag +
         (std::get<3>(info.param) == Part::kVariables ? "_vars_" : "_constants_") +
         (level.empty() ? "default" : level.substr(1));
}

INSTANTIATE_TEST_SUITE_P(Comparisons, ComparisonProgram,
                         ::testing::Combine(::testing::ValuesIn(kTargets),
                                            ::testing::Values("-O0", "", "-O1", "-Oa"),
                                            ::testing::ValuesIn(kTypes),
                                            ::testing::Values(Part::kVariables, Part::kConstants)),
                         TestName);

}  // namespace
}  // namespace tarvix
