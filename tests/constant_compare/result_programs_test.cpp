// Result programs of this folder beside the generated comparisons: the
// value of a compound assignment read by a wider destination, and calls
// nested with the run-time library's long arithmetic on the 14-bit cores.
// Each leaves its result bytes in `res` (0x100, or 0x120 in bank 2 of the
// 14-bit cores) and ends in a loop that clears the watchdog. It is compiled
// by the C and the C++ compiler for PIC18F452, PIC16F877A and PIC16F1825
// at -O0 and at the default level, linked with the core's run-time library
// and run in gpsim; the host builds the same source with the PIC's widths
// and prints its bytes.
#include <gtest/gtest.h>

#include <unistd.h>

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

const std::string kPrograms = std::string(TARVIX_SOURCE_DIR) + "/tests/constant_compare/";
constexpr unsigned kResultCount = 64;

// A device as -t and as gpsim name it, its core's run-time library, where
// `res` lies and whether the compiler is the PIC12/16 one.
struct Target {
  const char* device;
  const char* gp_name;
  const char* library;
  unsigned results;
  bool fourteen_bit;
};
const Target kTargets[] = {
    {"PIC18F452", "p18f452", "libc.pic18.lib", 0x100, false},
    {"PIC16F877A", "p16f877a", "libc.pic16.lib", 0x120, true},
    {"PIC16F1825", "p16f1825", "libc.pic16x.lib", 0x120, true},
};

// The result bytes as the host computes them, built once per program;
// empty when the host build failed (its messages in `error`).
const std::vector<unsigned>& HostResults(const std::string& stem, const std::string& source,
                                         std::string* error) {
  static std::map<std::string, std::vector<unsigned>> known;
  auto found = known.find(stem);
  if (found != known.end()) return found->second;
  std::vector<unsigned>& bytes = known[stem];
  const std::string folder = oracle::FreshFolder(
      TARVIX_TEST_TMP, "constant_compare_host_" + stem + "_" + std::to_string(::getpid()));
  bytes = oracle::HostResultBytes(folder, source, error);
  if (bytes.empty()) {
    known.erase(stem);
    static const std::vector<unsigned> none;
    return none;
  }
  return bytes;
}

// The source as the device's user writes it: `res` in bank 2 and the
// watchdog off on the 14-bit cores.
std::string TargetSource(const std::string& source, const Target& target) {
  if (!target.fourteen_bit) return source;
  std::string moved = "#pragma config WDTE = OFF\n" +
                      std::regex_replace(source, std::regex("(\\bres\\[64\\]\\s*)@\\s*0x100\\b"),
                                         "$1@ 0x120");
  return moved;
}

using Param = std::tuple<std::string, std::string, int, std::string>;

class ResultProgram : public ::testing::TestWithParam<Param> {};

TEST_P(ResultProgram, BytesEqualTheHosts) {
  const std::string stem = std::get<0>(GetParam());
  const std::string front = std::get<1>(GetParam());
  const Target& target = kTargets[std::get<2>(GetParam())];
  const std::string level = std::get<3>(GetParam());
  const std::string source = ReadText(kPrograms + stem + ".c");
  ASSERT_FALSE(source.empty()) << stem;
  std::string error;
  const std::vector<unsigned>& expected = HostResults(stem, source, &error);
  ASSERT_EQ(expected.size(), kResultCount) << "the host build failed: " << error;

  const std::string folder = oracle::FreshFolder(
      TARVIX_TEST_TMP, "constant_compare_" + stem + "_" + front + "_" + target.device +
                           (level.empty() ? "" : level) + "_" + std::to_string(::getpid()));
  const std::string text = TargetSource(source, target);
  ASSERT_NE(text.find(target.fourteen_bit ? "@ 0x120" : "@ 0x100"), std::string::npos) << stem;
  ASSERT_TRUE(platform::WriteFileAtomically(folder + "/main.c", text));

  const std::string bin = TARVIX_BIN_DIR;
  const std::string compiler = bin + "/" + front + (target.fourteen_bit ? "_pic16" : "_pic18");
  std::vector<std::string> compile = {compiler, "-t", target.device};
  if (!level.empty()) compile.push_back(level);
  compile.push_back("main.c");
  ToolRun compiled = RunIn(folder, compile, "compile.txt");
  ASSERT_EQ(compiled.code, 0) << compiled.output;
  std::vector<std::string> link = {bin + "/lintrel_picmicro", "-t", target.device, "-ld",
                                   bin + "/lib/", target.library, "main.obj", "-p", "main"};
  if (!level.empty()) link.push_back(level);
  ToolRun linked = RunIn(folder, link, "link.txt");
  ASSERT_EQ(linked.code, 0) << linked.output;

  std::vector<unsigned> addresses;
  for (unsigned k = 0; k < kResultCount; ++k) addresses.push_back(target.results + k);
  oracle::SimulationResult run =
      oracle::Simulate(folder + "/main.hex", target.gp_name, 3000000, addresses);
  ASSERT_TRUE(run.ok) << run.error;
  for (unsigned k = 0; k < kResultCount; ++k) {
    auto byte = run.memory.find(target.results + k);
    EXPECT_EQ(byte == run.memory.end() ? 0x100u : byte->second, expected[k])
        << stem << " res[" << k << "]";
  }
}

std::string ParamName(const ::testing::TestParamInfo<Param>& info) {
  std::string front = std::get<1>(info.param) == "ardix" ? "C" : "Cpp";
  std::string level = std::get<3>(info.param).empty() ? "default" : "O0";
  return std::get<0>(info.param) + "_" + front + "_" + kTargets[std::get<2>(info.param)].device +
         "_" + level;
}

INSTANTIATE_TEST_SUITE_P(
    Programs, ResultProgram,
    ::testing::Combine(::testing::Values(std::string("compound_value"),
                                         std::string("page_after_call"),
                                         std::string("deref_condition"),
                                         std::string("return_postfix")),
                       ::testing::Values(std::string("ardix"), std::string("ardix++")),
                       ::testing::Values(0, 1, 2),
                       ::testing::Values(std::string("-O0"), std::string())),
    ParamName);

}  // namespace
}  // namespace tarvix
