// BASIC programs end to end: zorbel_pic18 for the PIC18F452 and
// zorbel_pic16 for a mid-range (PIC16F877A) and an enhanced (PIC16F1825)
// core, lintrel_picmicro with the run-time library of the core, and gpsim.
// A program leaves its results in `res` (16 bytes); "<name>.expected" holds
// the bytes worked out by hand, "--" where the program writes nothing.
#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <tuple>
#include <unistd.h>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "support/gputils_oracle.h"
#include "support/tool_run.h"

namespace tarvix {
namespace {

const std::string kBin = TARVIX_BIN_DIR;
const std::string kPrograms = std::string(TARVIX_SOURCE_DIR) + "/tests/basic/";
const unsigned kResultCount = 16;
const unsigned long kCycles = 2000000;

using oracle::RunIn;
using oracle::ToolRun;

struct Target {
  const char* compiler;
  const char* device;    // as -t takes it
  const char* gp_name;   // as gpsim takes it
  const char* library;   // the run-time library of its core
  unsigned results;      // where res lies
};

// The programs fix res at 0x100. On the 14-bit cores that is bank 2's
// special registers, so there every fixed address from 0x100 to 0x11F moves
// 0x20 up into bank 2's general-purpose bytes (0x120), written as it was
// ($hex, 0xhex or decimal), and the watchdog is switched off.
const Target kTargets[] = {
    {"zorbel_pic18", "PIC18F452", "p18f452", "libc.pic18.lib", 0x100},
    {"zorbel_pic16", "PIC16F877A", "p16f877a", "libc.pic16.lib", 0x120},
    {"zorbel_pic16", "PIC16F1825", "p16f1825", "libc.pic16x.lib", 0x120},
};

void PrintTo(const Target& target, std::ostream* out) { *out << target.device; }

std::string ForTarget(const std::string& source, const Target& target) {
  if (target.results == 0x100) return source;
  static const std::regex fixed(R"(@ *(\$|0x)?([0-9A-Fa-f]+))");
  std::string out = "#pragma config WDTE = OFF\n";
  auto from = source.cbegin();
  for (std::sregex_iterator it(source.begin(), source.end(), fixed), end; it != end; ++it) {
    const std::smatch& m = *it;
    const std::string radix = m[1];
    unsigned value = unsigned(std::stoul(m[2], nullptr, radix.empty() ? 10 : 16));
    out.append(from, m[0].first);
    if (value >= 0x100 && value < 0x120) {
      std::ostringstream moved;
      if (!radix.empty()) moved << std::hex << std::uppercase;
      moved << value + 0x20;
      out += "@ " + radix + moved.str();
    } else {
      out += m.str();
    }
    from = m[0].second;
  }
  out.append(from, source.cend());
  return out;
}

class BasicLinkedProgram
    : public ::testing::TestWithParam<std::tuple<const char*, Target>> {};

TEST_P(BasicLinkedProgram, WritesTheBytesWorkedOutByHand) {
  const std::string name = std::get<0>(GetParam());
  const Target target = std::get<1>(GetParam());
  std::string source, expected_text;
  ASSERT_TRUE(platform::ReadWholeFile(kPrograms + name + ".bas", &source));
  ASSERT_TRUE(platform::ReadWholeFile(kPrograms + name + ".expected", &expected_text));
  std::vector<int> expected;  // -1: not written
  std::istringstream words(expected_text);
  std::string word;
  while (words >> word) expected.push_back(word == "--" ? -1 : int(std::stoul(word, nullptr, 16)));
  ASSERT_EQ(expected.size(), kResultCount) << name << ".expected";

  std::string folder = oracle::FreshFolder(
      TARVIX_TEST_TMP, "basic_program_" + name + "_" + target.device + "_" + std::to_string(::getpid()));
  ASSERT_TRUE(platform::WriteFileAtomically(folder + "/" + name + ".bas", ForTarget(source, target)));
  ToolRun compiled = RunIn(folder, {kBin + "/" + target.compiler, "-t", target.device, name + ".bas"});
  ASSERT_EQ(compiled.code, 0) << compiled.output;
  ToolRun linked = RunIn(folder, {kBin + "/lintrel_picmicro", "-t", target.device, "-p", name,
                                  name + ".obj", kBin + "/lib/" + target.library});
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

std::string TestName(const ::testing::TestParamInfo<BasicLinkedProgram::ParamType>& info) {
  return std::string(std::get<0>(info.param)) + "_" + std::get<1>(info.param).device;
}

// Every program on every target.
INSTANTIATE_TEST_SUITE_P(Programs, BasicLinkedProgram,
                         ::testing::Combine(::testing::Values("declarations", "loops", "selection",
                                                              "arithmetic", "strings", "string_numbers",
                                                              "string_pointers",
                                                              "shadowed_enumerators", "rom_tables"),
                                            ::testing::ValuesIn(kTargets)),
                         TestName);

}  // namespace
}  // namespace tarvix
