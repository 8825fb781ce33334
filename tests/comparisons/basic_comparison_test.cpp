// The BASIC comparisons end to end: = <> < <= > >= on two variables of one
// type and on a variable and a constant on either side, as a value
// (`r = a < b`) and in If, with And and Or; For loops to a variable limit
// and Case ranges on 16-bit values. The program of each type is generated
// here with the results the host works out; zorbel_pic18 and zorbel_pic16
// compile it, lintrel_picmicro links it with the core's library and gpsim
// runs it. Check(got, want) counts the checks and the failures and keeps
// the first failure at res.
#include <gtest/gtest.h>

#include <unistd.h>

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

// One device to build for. The address in results is used twice: the generated program places res
// there, and the test reads the same bytes back from the simulator.
struct Target {
  const char* compiler;
  const char* device;
  const char* gp_name;
  const char* library;
  unsigned results;  // bank 2's general bytes on the 14-bit cores
};
const Target kTargets[] = {
    {"zorbel_pic18", "PIC18F452", "p18f452", "libc.pic18.lib", 0x100},
    {"zorbel_pic16", "PIC16F877A", "p16f877a", "libc.pic16.lib", 0x120},
    {"zorbel_pic16", "PIC16F1825", "p16f1825", "libc.pic16x.lib", 0x120},
};

// googletest finds this overload through the argument's namespace and prints the device name
// instead of the struct's raw bytes.
void PrintTo(const Target& target, std::ostream* out) { *out << target.device; }

// The position of an operator decides its result bit, so the order must match that of Holds(op, a,
// b); only the spelling of the last two differs from C.
const char* const kBasicOperators[] = {"<", "<=", ">", ">=", "=", "<>"};

// A value as a BASIC literal: hexadecimal beyond the signed 32-bit range.
std::string BasicLiteral(int64_t v) {
  // 4294967295 becomes $FFFFFFFF, while 2147483647 and all negative values stay decimal.
  if (v > 2147483647LL) {
    std::ostringstream out;
    out << "$" << std::hex << std::uppercase << v;
    return out.str();
  }
  return std::to_string(v);
}

// The statements that leave the value bits in v and the condition bits in
// c, in the order of ValueBits and ConditionBits.
std::string CompareBody(const std::string& a, const std::string& b, bool logical) {
  // Doubling and adding shifts each 0 or 1 in from the right, so the first operator ends in the
  // highest bit. For a = 1 and b = 2 the six operators give 110001, and the two logical forms add
  // 10, which makes 198 in both v and c.
  std::ostringstream out;
  out << "  v = 0\n  c = 0\n";
  for (const char* op : kBasicOperators) {
    out << "  r = " << a << " " << op << " " << b << "\n  v = v + v + r\n";
    out << "  c = c + c\n  If " << a << " " << op << " " << b << " Then\n    c = c + 1\n  End If\n";
  }
  // With these two forms v and c hold eight bits, just filling a Byte. Without them there are six,
  // and the expected values must be shortened to match.
  if (logical) {
    out << "  r = (" << a << " < " << b << ") And (" << b << " > " << a << ")\n  v = v + v + r\n";
    out << "  r = (" << a << " > " << b << ") Or (" << a << " = " << b << ")\n  v = v + v + r\n";
    out << "  c = c + c\n  If (" << a << " < " << b << ") Or (" << a << " = " << b
        << ") Then\n    c = c + 1\n  End If\n";
    out << "  c = c + c\n  If (" << a << " >= " << b << ") And (" << a << " <> " << b
        << ") Then\n    c = c + 1\n  End If\n";
  }
  return out.str();
}

// Writes the subroutines to out and gathers their calls in a second stream, which is put into main
// at the end. checks must grow by the number of times each call reaches Check, because the test
// compares it with the program's own count.
std::string ProgramSource(const Target& target, const CType& type, unsigned* checks) {
  std::ostringstream out;
  const std::string t = type.basic;
  // The program ends in a loop that never clears the watchdog; a watchdog reset would start it
  // over.
  if (target.results != 0x100) out << "#pragma config WDTE = OFF\n";
  // (the run-time routines of / and Mod)
  out << "#include \"zorbel.bas\"\n";
  // The stream goes back to decimal right after the address, since later numbers are written
  // without a $ prefix.
  out << "Dim res(8) @ $" << std::hex << target.results << std::dec << " As Byte\n"
      << "Dim count As Word\nDim first As Word\nDim bad As Byte\n"
      << "Dim first_got As Byte\nDim first_want As Byte\n\n"
      << "Sub Check(got As Byte, want As Byte)\n  count = count + 1\n"
      << "  If got <> want Then\n    If bad = 0 Then\n      first = count\n"
      << "      first_got = got\n      first_want = want\n    End If\n"
      << "    bad = bad + 1\n  End If\nEnd Sub\n\n";
  out << "Sub Variables(a As " << t << ", b As " << t << ", wv As Byte, wc As Byte)\n"
      << "  Dim v As Byte\n  Dim c As Byte\n  Dim r As Byte\n"
      << CompareBody("a", "b", true) << "  Call Check(v, wv)\n  Call Check(c, wc)\nEnd Sub\n\n";
  std::ostringstream calls;
  *checks = 0;
  for (const auto& p : ValuePairs(type, type)) {
    calls << "  Call Variables(" << BasicLiteral(p.first) << ", " << BasicLiteral(p.second) << ", "
          << ValueBits(p.first, p.second) << ", " << ConditionBits(p.first, p.second) << ")\n";
    *checks += 2;
  }
  // A constant has to stand in the program text, so each edge value gets its own Sub. It is named
  // by index, as a negative value would not make an identifier.
  const std::vector<int64_t> edges = EdgeValues(type);
  for (size_t k = 0; k < edges.size(); ++k) {
    const std::string constant = BasicLiteral(edges[k]);
    const std::string name = "Constant" + std::to_string(k);
    out << "Sub " << name << "(a As " << t
        << ", wv As Byte, wc As Byte, rv As Byte, rc As Byte)\n"
        << "  Dim v As Byte\n  Dim c As Byte\n  Dim r As Byte\n"
        << CompareBody("a", constant, false) << "  Call Check(v, wv)\n  Call Check(c, wc)\n"
        << CompareBody(constant, "a", false) << "  Call Check(v, rv)\n  Call Check(c, rc)\n"
        << "End Sub\n\n";
    for (int64_t a : {edges[k] - 1, edges[k], edges[k] + 1}) {
      // Neighbours outside the type are dropped: for Byte, the edge 255 is tried with 254 and 255
      // but not 256.
      if (!Holds(type, a)) continue;
      // The shift removes the two logical bits, which these Subs do not compute. For a = 1 against
      // 0, ValueBits gives 53, and 53 >> 2 = 13, or 001101. The second pair of values has the
      // operands swapped.
      calls << "  Call " << name << "(" << BasicLiteral(a) << ", " << (ValueBits(a, edges[k]) >> 2)
            << ", " << (ConditionBits(a, edges[k]) >> 2) << ", " << (ValueBits(edges[k], a) >> 2)
            << ", " << (ConditionBits(edges[k], a) >> 2) << ")\n";
      *checks += 4;
    }
  }
  // For to a variable limit and Case ranges: the counts and bands the
  // host gives.
  if (type.bits == 16) {
    struct Loop {
      int64_t from, to;
    };
    // The limits cross byte and sign borders, and a limit below the start must give no rounds at
    // all. The unsigned limit stops at 65534, so k can step past it without wrapping.
    const std::vector<Loop> loops = type.is_signed
        ? std::vector<Loop>{{1, 300}, {1, 1}, {1, 0}, {-5, -300}, {-300, 5}}
        : std::vector<Loop>{{1, 300}, {250, 260}, {1, 0}, {65000, 65534}};
    // Check takes bytes, so the 16-bit count is compared in halves: 300 rounds give lo = 44 and hi
    // = 1.
    out << "Sub Counted(from As " << t << ", limit As " << t << ", want As Word)\n"
        << "  Dim k As " << t << "\n  Dim n As Word\n  Dim lo As Byte\n  Dim hi As Byte\n"
        << "  n = 0\n  For k = from To limit\n    n = n + 1\n  Next\n"
        << "  lo = n\n  hi = n / 256\n  Call Check(lo, want Mod 256)\n"
        << "  Call Check(hi, want / 256)\nEnd Sub\n\n";
    for (const Loop& l : loops) {
      calls << "  Call Counted(" << l.from << ", " << l.to << ", "
            << (l.to >= l.from ? l.to - l.from + 1 : 0) << ")\n";
      *checks += 2;
    }
    struct Band {
      int64_t low, high;
    };
    // The bands do not overlap. The unsigned ones leave a gap from 1001 to 39999, which must fall
    // to Case Else.
    const std::vector<Band> bands = type.is_signed
        ? std::vector<Band>{{-300, -1}, {0, 255}, {256, 1000}}
        : std::vector<Band>{{0, 255}, {256, 1000}, {40000, 65534}};
    out << "Function Banded(v As " << t << ") As Byte\n  Select Case v\n";
    for (size_t k = 0; k < bands.size(); ++k)
      out << "  Case " << bands[k].low << " To " << bands[k].high << "\n    Banded = " << k + 1
          << "\n";
    out << "  Case Else\n    Banded = 9\n  End Select\nEnd Function\n\n";
    std::vector<int64_t> probes;
    // Probes lie on both sides of each border. A value shared by adjacent bands, such as 256, is
    // probed twice and counted twice.
    for (const Band& b : bands)
      for (int64_t v : {b.low - 1, b.low, b.high, b.high + 1})
        if (Holds(type, v)) probes.push_back(v);
    probes.push_back(Min(type));
    probes.push_back(Max(type));
    out << "Sub Bands()\n  Dim got As Byte\n";
    for (int64_t v : probes) {
      // 9 means no band found yet, and it is also the Case Else result; this works while there are
      // fewer than nine bands.
      unsigned want = 9;
      for (size_t k = 0; k < bands.size() && want == 9; ++k)
        if (v >= bands[k].low && v <= bands[k].high) want = unsigned(k + 1);
      out << "  got = Call Banded(" << v << ")\n  Call Check(got, " << want << ")\n";
      *checks += 1;
    }
    out << "End Sub\n\n";
    calls << "  Call Bands()\n";
  }
  // res(7) is stored last, so finding $A5 there shows that the other results were already written.
  out << "Sub main()\n  count = 0\n  bad = 0\n  first = 0\n" << calls.str()
      << "  res(0) = bad\n  res(1) = first Mod 256\n  res(2) = first / 256\n"
      << "  res(3) = count Mod 256\n  res(4) = count / 256\n  res(5) = first_got\n"
      << "  res(6) = first_want\n  res(7) = $A5\n  Do While 1\n  Loop\nEnd Sub\n";
  return out.str();
}

class BasicComparisonProgram
    : public ::testing::TestWithParam<std::tuple<Target, CType, const char*>> {};

TEST_P(BasicComparisonProgram, EveryFormGivesTheHostsAnswer) {
  const Target target = std::get<0>(GetParam());
  const CType type = std::get<1>(GetParam());
  const std::string level = std::get<2>(GetParam());
  unsigned checks = 0;
  const std::string source = ProgramSource(target, type, &checks);
  // Device, type, level and process id keep tests that run at the same time out of each other's
  // files.
  const std::string folder = oracle::FreshFolder(
      TARVIX_TEST_TMP, std::string("basic_comparisons_") + target.device + "_" + type.basic + level +
                           "_" + std::to_string(::getpid()));
  ASSERT_TRUE(platform::WriteFileAtomically(folder + "/cmp.bas", source));
  std::vector<std::string> compile = {kBin + "/" + target.compiler, "-t", target.device};
  // The default level passes no option at all rather than an empty argument.
  if (!level.empty()) compile.push_back(level);
  compile.push_back("cmp.bas");
  ToolRun compiled = RunIn(folder, compile, "compile.txt");
  ASSERT_EQ(compiled.code, 0) << compiled.output;
  ToolRun linked = RunIn(folder, {kBin + "/lintrel_picmicro", "-t", target.device, "-ld",
                                  kBin + "/lib", target.library, "cmp.obj", "-p", "cmp"},
                         "link.txt");
  ASSERT_EQ(linked.code, 0) << linked.output;
  std::vector<unsigned> addresses;
  for (unsigned i = 0; i < 8; ++i) addresses.push_back(target.results + i);
  oracle::SimulationResult run =
      oracle::Simulate(folder + "/cmp.hex", target.gp_name, 3000000, addresses);
  ASSERT_TRUE(run.ok) << run.error;
  auto at = [&](unsigned i) { return run.memory[target.results + i]; };
  ASSERT_EQ(at(7), 0xA5u) << "the program did not finish";
  // A program that skipped calls could still report no failures; comparing the counts exposes
  // that.
  EXPECT_EQ(at(3) + 256 * at(4), checks) << "not every check ran";
  // The check number starts at 1 and follows the order of the Check calls as main runs them.
  EXPECT_EQ(at(0), 0u) << "first failure: check " << at(1) + 256 * at(2) << ": got 0x" << std::hex
                       << at(5) << ", want 0x" << at(6) << " (" << folder << "/cmp.bas)";
}

// Test names may not contain a dash, so "-O0" loses its first character, as in PIC18F452_Byte_O0.
std::string TestName(const ::testing::TestParamInfo<BasicComparisonProgram::ParamType>& info) {
  const std::string level = std::get<2>(info.param);
  return std::string(std::get<0>(info.param).device) + "_" + std::get<1>(info.param).basic + "_" +
         (level.empty() ? "default" : level.substr(1));
}

// Three devices, six types and two levels make 36 generated programs.
INSTANTIATE_TEST_SUITE_P(Comparisons, BasicComparisonProgram,
                         ::testing::Combine(::testing::ValuesIn(kTargets),
                                            ::testing::ValuesIn(kTypes),
                                            ::testing::Values("-O0", "")),
                         TestName);

}  // namespace
}  // namespace tarvix
