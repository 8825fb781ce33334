// Programs that gave wrong code: negative_index.c (a pointer plus a negative
// index moves back: a constant index keeps its sign, and a signed variable
// index is widened with its sign wherever the offset reaches a whole
// pointer: FSR0 of the enhanced core, which carries into FSR0H, or an
// element's address taken) and brace_constants.c (a character constant '{'
// or '}' as an initial value is a value, not a brace). Each runs through
// both C front ends on the three cores at -O0 and the default level, linked
// with the core's run-time library, in gpsim, against the host's bytes.
#include <gtest/gtest.h>

#include <unistd.h>

#include <map>
#include <regex>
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

constexpr unsigned kResultCount = 16;

struct Target {
  const char* family;  // the compiler's name without its core
  const char* device;
  const char* gp_name;
  const char* library;
  bool pic16;
  bool enhanced;
};

const Target kTargets[] = {
    {"ardix", "PIC18F452", "p18f452", "libc.pic18.lib", false, false},
    {"ardix++", "PIC18F452", "p18f452", "libc.pic18.lib", false, false},
    {"ardix", "PIC16F877A", "p16f877a", "libc.pic16.lib", true, false},
    {"ardix++", "PIC16F877A", "p16f877a", "libc.pic16.lib", true, false},
    {"ardix", "PIC16F1825", "p16f1825", "libc.pic16x.lib", true, true},
    {"ardix++", "PIC16F1825", "p16f1825", "libc.pic16x.lib", true, true},
};

class NegativeIndex
    : public ::testing::TestWithParam<std::tuple<std::string, int, std::string>> {};

TEST_P(NegativeIndex, BytesEqualTheHosts) {
  const std::string stem = std::get<0>(GetParam());
  const Target& target = kTargets[std::get<1>(GetParam())];
  const std::string level = std::get<2>(GetParam());
  const std::string source =
      ReadText(std::string(TARVIX_SOURCE_DIR) + "/tests/negindex/" + stem + ".c");
  ASSERT_FALSE(source.empty()) << stem;
  const std::string folder = oracle::FreshFolder(
      TARVIX_TEST_TMP, "negindex_" + stem + "_" + target.family + "_" + target.device + "_" +
                           (level.empty() ? "def" : level) + "_" + std::to_string(::getpid()));
  std::string error;
  const std::vector<unsigned> expected =
      oracle::HostResultBytes(oracle::FreshFolder(folder, "host"), source, &error);
  ASSERT_EQ(expected.size(), kResultCount) << "the host build failed: " << error;

  // The 14-bit cores: res in bank 2 and the watchdog off (gpsim's
  // PIC16F1825 starts with one that expires within a few hundred cycles).
  std::string program = source;
  unsigned results = 0x100;
  if (target.pic16) {
    results = 0x120;
    program = "#pragma config WDTE = OFF\n" +
              std::regex_replace(source, std::regex("(\\bres\\[16\\]\\s*)@\\s*0x100\\b"), "$1@ 0x120");
  }
  EXPECT_TRUE(platform::WriteFileAtomically(folder + "/main.c", program));
  const std::string bin = TARVIX_BIN_DIR;
  std::vector<std::string> compile = {bin + "/" + target.family + (target.pic16 ? "_pic16" : "_pic18")};
  if (target.enhanced) compile.push_back("-16x");
  compile.insert(compile.end(), {"-t", target.device});
  if (!level.empty()) compile.push_back(level);
  compile.push_back("main.c");
  ToolRun compiled = RunIn(folder, compile, "compile.txt");
  ASSERT_EQ(compiled.code, 0) << compiled.output;
  ToolRun linked = RunIn(folder,
                         {bin + "/lintrel_picmicro", "-t", target.device, "-ld", bin + "/lib",
                          target.library, "main.obj", "-p", "main"},
                         "link.txt");
  ASSERT_EQ(linked.code, 0) << linked.output;
  std::vector<unsigned> addresses;
  for (unsigned k = 0; k < kResultCount; ++k) addresses.push_back(results + k);
  oracle::SimulationResult run =
      oracle::Simulate(folder + "/main.hex", target.gp_name, 300000, addresses);
  ASSERT_TRUE(run.ok) << run.error;
  for (unsigned k = 0; k < kResultCount; ++k) {
    auto byte = run.memory.find(results + k);
    EXPECT_EQ(byte == run.memory.end() ? 0x100u : byte->second, expected[k]) << "res[" << k << "]";
  }
}

INSTANTIATE_TEST_SUITE_P(
    AllCores, NegativeIndex,
    ::testing::Combine(::testing::Values(std::string("negative_index"),
                                         std::string("brace_constants")),
                       ::testing::Range(0, int(sizeof(kTargets) / sizeof(kTargets[0]))),
                       ::testing::Values(std::string("-O0"), std::string())),
    [](const ::testing::TestParamInfo<NegativeIndex::ParamType>& info) {
      const Target& t = kTargets[std::get<1>(info.param)];
      std::string name = std::get<0>(info.param) + "_" + t.family + "_" + t.device + "_" +
                         (std::get<2>(info.param).empty() ? "default" : "O0");
      for (char& ch : name)
        if (ch == '+') ch = 'x';
      return name;
    });

}  // namespace
}  // namespace tarvix
