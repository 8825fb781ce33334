// An array of objects whose definition carries constructor arguments (the
// array's dimensions come from an earlier extern declaration or from the
// static member's declaration in its class): every element is built by
// the chosen constructor, in order, with its class set-up.
// tests/object_arrays/constructed.c is compiled by the C++ compilers for
// PIC18F452, PIC16F877A and PIC16F1825 at -O0 and the default level,
// linked with the core's run-time library and run in gpsim. The host's C++
// refuses those definitions, so the bytes are written out here.
#include <gtest/gtest.h>

#include <unistd.h>

#include <regex>
#include <string>
#include <tuple>
#include <vector>

#include "platform/platform.h"
#include "support/gputils_oracle.h"
#include "support/result_bytes.h"
#include "support/tool_run.h"

namespace tarvix {
namespace {

using oracle::ReadText;
using oracle::RunIn;
using oracle::ToolRun;

using result_bytes::kTargets;
using result_bytes::Target;

// row[0..2] built from (7), Box::cells[0..1] from (4, 5), in that order;
// each get() is v plus the element's place in the order.
const std::vector<unsigned> kExpected = {7, 7, 7, 1, 2,  3,  9,  9,
                                         4, 5, 8, 9, 10, 13, 14, 5};

using Run = std::tuple<int, std::string>;

class ConstructedArray : public ::testing::TestWithParam<Run> {};

TEST_P(ConstructedArray, EveryElementIsBuilt) {
  const Target& target = kTargets[std::get<0>(GetParam())];
  const std::string level = std::get<1>(GetParam());
  std::string source = ReadText(std::string(TARVIX_SOURCE_DIR) +
                                "/tests/object_arrays/constructed.c");
  ASSERT_FALSE(source.empty());
  if (target.fourteen_bit)
    source = "#pragma config WDTE = OFF\n" +
             std::regex_replace(source, std::regex("(\\bres\\[16\\]\\s*)@\\s*0x100\\b"),
                                "$1@ 0x120");
  ASSERT_NE(source.find(target.fourteen_bit ? "@ 0x120" : "@ 0x100"), std::string::npos);
  const std::string folder = oracle::FreshFolder(
      TARVIX_TEST_TMP, std::string("object_arrays_") + target.device +
                           (level.empty() ? "" : level) + "_" + std::to_string(::getpid()));
  ASSERT_TRUE(platform::WriteFileAtomically(folder + "/main.c", source));
  const std::string bin = TARVIX_BIN_DIR;
  std::vector<std::string> compile = {
      bin + (target.fourteen_bit ? "/ardix++_pic16" : "/ardix++_pic18"), "-t", target.device};
  if (!level.empty()) compile.push_back(level);
  compile.push_back("main.c");
  ToolRun compiled = RunIn(folder, compile, "compile.txt");
  ASSERT_EQ(compiled.code, 0) << compiled.output;
  EXPECT_EQ(compiled.output.find("internal error"), std::string::npos) << compiled.output;
  std::vector<std::string> link = {bin + "/lintrel_picmicro", "-t", target.device, "-ld",
                                   bin + "/lib/", target.library, "main.obj", "-p", "main"};
  if (!level.empty()) link.push_back(level);
  ToolRun linked = RunIn(folder, link, "link.txt");
  ASSERT_EQ(linked.code, 0) << linked.output;

  std::vector<unsigned> addresses;
  for (unsigned k = 0; k < kExpected.size(); ++k) addresses.push_back(target.results + k);
  oracle::SimulationResult run =
      oracle::Simulate(folder + "/main.hex", target.gp_name, 400000, addresses);
  ASSERT_TRUE(run.ok) << run.error;
  for (unsigned k = 0; k < kExpected.size(); ++k) {
    auto byte = run.memory.find(target.results + k);
    EXPECT_EQ(byte == run.memory.end() ? 0x100u : byte->second, kExpected[k]) << "res[" << k << "]";
  }
}

std::string RunName(const ::testing::TestParamInfo<Run>& info) {
  return std::string(kTargets[std::get<0>(info.param)].device) + "_" +
         (std::get<1>(info.param).empty() ? "default" : "O0");
}

INSTANTIATE_TEST_SUITE_P(Programs, ConstructedArray,
                         ::testing::Combine(::testing::Values(0, 1, 2),
                                            ::testing::Values(std::string("-O0"), std::string())),
                         RunName);

}  // namespace
}  // namespace tarvix
