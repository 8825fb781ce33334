// BASIC programs end to end: zorbel_pic18, lintrel_picmicro for the
// PIC18F452 with the run-time library, and gpsim. A program leaves its
// results in `res` (16 bytes at 0x100); "<name>.expected" holds the bytes
// worked out by hand, "--" where the program writes nothing.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "support/gputils_oracle.h"
#include "support/tool_run.h"

namespace tarvix {
namespace {

const std::string kBin = TARVIX_BIN_DIR;
const std::string kPrograms = std::string(TARVIX_SOURCE_DIR) + "/tests/basic/";
const unsigned kResults = 0x100;
const unsigned kResultCount = 16;
const unsigned long kCycles = 2000000;

using oracle::RunIn;
using oracle::ToolRun;

class BasicLinkedProgram : public ::testing::TestWithParam<const char*> {};

TEST_P(BasicLinkedProgram, WritesTheBytesWorkedOutByHand) {
  const std::string name = GetParam();
  std::string source, expected_text;
  ASSERT_TRUE(platform::ReadWholeFile(kPrograms + name + ".bas", &source));
  ASSERT_TRUE(platform::ReadWholeFile(kPrograms + name + ".expected", &expected_text));
  std::vector<int> expected;  // -1: not written
  std::istringstream words(expected_text);
  std::string word;
  while (words >> word) expected.push_back(word == "--" ? -1 : int(std::stoul(word, nullptr, 16)));
  ASSERT_EQ(expected.size(), kResultCount) << name << ".expected";

  std::string folder = oracle::FreshFolder(TARVIX_TEST_TMP, "basic_program_" + name);
  ASSERT_TRUE(platform::WriteFileAtomically(folder + "/" + name + ".bas", source));
  ToolRun compiled = RunIn(folder, {kBin + "/zorbel_pic18", "-t", "PIC18F452", name + ".bas"});
  ASSERT_EQ(compiled.code, 0) << compiled.output;
  ToolRun linked = RunIn(folder, {kBin + "/lintrel_picmicro", "-t", "PIC18F452", "-p", name,
                                  name + ".obj", kBin + "/lib/libc.pic18.lib"});
  ASSERT_EQ(linked.code, 0) << linked.output;

  std::vector<unsigned> addresses;
  for (unsigned i = 0; i < kResultCount; ++i) addresses.push_back(kResults + i);
  oracle::SimulationResult sim =
      oracle::Simulate(folder + "/" + name + ".hex", "p18f452", kCycles, addresses);
  ASSERT_TRUE(sim.ok) << sim.error << sim.log;
  for (unsigned i = 0; i < kResultCount; ++i) {
    if (expected[i] < 0) continue;
    EXPECT_EQ(sim.memory[kResults + i], unsigned(expected[i])) << name << ": res(" << i << ")";
  }
}

INSTANTIATE_TEST_SUITE_P(Programs, BasicLinkedProgram, ::testing::Values("declarations", "loops", "selection", "arithmetic", "strings"));

}  // namespace
}  // namespace tarvix
