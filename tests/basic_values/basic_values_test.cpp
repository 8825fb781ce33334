// BASIC programs end to end, as tests/basic runs them (zorbel_pic18 for the
// PIC18F452, zorbel_pic16 for the PIC16F877A and the PIC16F1825, the core's
// run-time library, gpsim), each at -O0 and at the default level. A few C
// twins (*.c) go through ardix_pic18 and ardix_pic16 the same way, where
// the C compilers share the code at fault. Every program writes its results
// into `res` (16 bytes); "<stem>.expected" holds the bytes worked out by
// hand, "--" where nothing is written.
#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <tuple>
#include <unistd.h>
#include <vector>

#include "platform/platform.h"
#include "support/gputils_oracle.h"
#include "support/tool_run.h"

namespace tarvix {
namespace {

const std::string kBin = TARVIX_BIN_DIR;
const std::string kPrograms = std::string(TARVIX_SOURCE_DIR) + "/tests/basic_values/";
const unsigned kResultCount = 16;
const unsigned long kCycles = 2000000;

using oracle::RunIn;
using oracle::ToolRun;

struct Target {
  const char* compiler;  // the BASIC one; "ardix" in place of "zorbel" for C
  const char* device;    // as -t takes it
  const char* gp_name;   // as gpsim takes it
  const char* library;   // the run-time library of its core
  unsigned results;      // where res lies
};

// res is fixed at $100; on the 14-bit cores that is bank 2's special
// registers, so there it moves to $120, and the watchdog is switched off.
const Target kTargets[] = {
    {"zorbel_pic18", "PIC18F452", "p18f452", "libc.pic18.lib", 0x100},
    {"zorbel_pic16", "PIC16F877A", "p16f877a", "libc.pic16.lib", 0x120},
    {"zorbel_pic16", "PIC16F1825", "p16f1825", "libc.pic16x.lib", 0x120},
};

// The optimisation levels: none, and the compiler's default (no option).
const char* const kLevels[] = {"-O0", ""};

std::string ForTarget(const std::string& source, const Target& target) {
  if (target.results == 0x100) return source;
  static const std::regex basic_res(R"(@ \$100\b)");
  static const std::regex c_res(R"(@ 0x100\b)");
  // "$$" in a replacement writes one "$".
  std::string moved = std::regex_replace(source, basic_res, "@ $$120");
  return "#pragma config WDTE = OFF\n" + std::regex_replace(moved, c_res, "@ 0x120");
}

class BasicValues
    : public ::testing::TestWithParam<std::tuple<const char*, Target, const char*>> {};

TEST_P(BasicValues, WritesTheBytesWorkedOutByHand) {
  const std::string file = std::get<0>(GetParam());
  const Target target = std::get<1>(GetParam());
  const bool c = file.substr(file.size() - 2) == ".c";
  const std::string name = file.substr(0, file.rfind('.'));
  std::string compiler = target.compiler;
  if (c) compiler.replace(0, 6, "ardix");
  const std::string level = std::get<2>(GetParam());
  std::string source, expected_text;
  ASSERT_TRUE(platform::ReadWholeFile(kPrograms + file, &source));
  ASSERT_TRUE(platform::ReadWholeFile(kPrograms + name + ".expected", &expected_text));
  std::vector<int> expected;  // -1: not written
  std::istringstream words(expected_text);
  std::string word;
  while (words >> word) expected.push_back(word == "--" ? -1 : int(std::stoul(word, nullptr, 16)));
  ASSERT_EQ(expected.size(), kResultCount) << name << ".expected";

  std::string folder = oracle::FreshFolder(
      TARVIX_TEST_TMP, "basic_values_" + name + "_" + target.device + (level.empty() ? "" : level) +
                           "_" + std::to_string(::getpid()));
  ASSERT_TRUE(platform::WriteFileAtomically(folder + "/" + file, ForTarget(source, target)));
  std::vector<std::string> compile = {kBin + "/" + compiler, "-t", target.device};
  if (!level.empty()) compile.push_back(level);
  compile.push_back(file);
  ToolRun compiled = RunIn(folder, compile);
  ASSERT_EQ(compiled.code, 0) << compiled.output;
  ToolRun linked = RunIn(folder, {kBin + "/lintrel_picmicro", "-t", target.device, "-ld",
                                  kBin + "/lib", target.library, name + ".obj", "-p", name});
  ASSERT_EQ(linked.code, 0) << linked.output;

  std::vector<unsigned> addresses;
  for (unsigned i = 0; i < kResultCount; ++i) addresses.push_back(target.results + i);
  oracle::SimulationResult sim =
      oracle::Simulate(folder + "/" + name + ".hex", target.gp_name, kCycles, addresses);
  ASSERT_TRUE(sim.ok) << sim.error << sim.log;
  for (unsigned i = 0; i < kResultCount; ++i) {
    if (expected[i] < 0) continue;
    EXPECT_EQ(sim.memory[target.results + i], unsigned(expected[i])) << name << ": res(" << i << ")";
  }
}

std::string TestName(const ::testing::TestParamInfo<BasicValues::ParamType>& info) {
  std::string level = std::get<2>(info.param);
  std::string file = std::get<0>(info.param);
  return file.replace(file.rfind('.'), 1, "_") + "_" + std::get<1>(info.param).device +
         (level.empty() ? "_default" : "_O0");
}

INSTANTIATE_TEST_SUITE_P(Programs, BasicValues,
                         ::testing::Combine(::testing::Values("for_start.bas", "exits.bas", "calls.bas",
                                                              "held_result.bas", "characters.bas", "concat.bas",
                                                              "classify.bas", "ledger.bas", "nested.bas",
                                                              "nested_arguments.bas",
                                                              "calls_c.c", "held_result_c.c"),
                                            ::testing::ValuesIn(kTargets),
                                            ::testing::ValuesIn(kLevels)),
                         TestName);

}  // namespace
}  // namespace tarvix
