// The programs of this folder leave 16 result bytes in `res` at 0x100 and
// end in a loop that clears the watchdog. Each is compiled by ardix_pic18
// for PIC18F452, linked, and run in gpsim; the host builds the same source
// with the PIC's type widths (char unsigned 8 bits, int 16, long 32) and
// prints its bytes. Every intermediate of the programs is held in a variable
// of its own width, so the host's promotions do not change a value. The
// PIC12/16 compiler runs them too, `res` moved to 0x120 (bank 2 on both
// 14-bit cores), on PIC16F877A and PIC16F1825 with their core's library.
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

const std::string kPrograms = std::string(TARVIX_SOURCE_DIR) + "/tests/results/";
constexpr unsigned kResultCount = 16;

// A compiler and device the programs run on: the device as -t and as gpsim
// names it, the run-time library the linker takes from bin/lib (none for
// the PIC18 build), and where `res` lies.
struct Target {
  const char* compiler;
  const char* device;
  const char* gp_name;
  const char* library;
  unsigned results;
};
const Target kPic18 = {"ardix_pic18", "PIC18F452", "p18f452", nullptr, 0x100};
const Target kMidRange = {"ardix_pic16", "PIC16F877A", "p16f877a", "libc.pic16.lib", 0x120};
const Target kEnhanced = {"ardix_pic16", "PIC16F1825", "p16f1825", "libc.pic16x.lib", 0x120};

// Compiles `source` for the target at `level`, links it and runs it in
// gpsim; the bytes at `addresses`.
std::map<unsigned, unsigned> RunOnTarget(const std::string& folder, const std::string& source,
                                         const std::string& level,
                                         const std::vector<unsigned>& addresses,
                                         const Target& target = kPic18) {
  const std::string bin = TARVIX_BIN_DIR;
  EXPECT_TRUE(platform::WriteFileAtomically(folder + "/prog.c", source));
  ToolRun compiled = RunIn(
      folder, {bin + "/" + target.compiler, "-t", target.device, level, "prog.c"}, "compile.txt");
  EXPECT_EQ(compiled.code, 0) << compiled.output;
  if (compiled.code != 0) return {};
  std::vector<std::string> link = {bin + "/lintrel_picmicro", "-t", target.device, "-p", "prog",
                                   level};
  if (target.library) link.insert(link.end(), {"-ld", bin + "/lib/", target.library});
  link.push_back("prog.obj");
  ToolRun linked = RunIn(folder, link, "link.txt");
  EXPECT_EQ(linked.code, 0) << linked.output;
  if (linked.code != 0) return {};
  oracle::SimulationResult run =
      oracle::Simulate(folder + "/prog.hex", target.gp_name, 300000, addresses);
  EXPECT_TRUE(run.ok) << run.error;
  return run.memory;
}

unsigned ByteAt(const std::map<unsigned, unsigned>& memory, unsigned address) {
  auto byte = memory.find(address);
  return byte == memory.end() ? 0x100u : byte->second;
}

class ResultProgram : public ::testing::TestWithParam<std::tuple<std::string, int>> {};

TEST_P(ResultProgram, BytesEqualTheHosts) {
  const std::string stem = std::get<0>(GetParam());
  const std::string level = "-O" + std::to_string(std::get<1>(GetParam()));
  const std::string folder = oracle::FreshFolder(
      TARVIX_TEST_TMP, "results_" + stem + level + "_" + std::to_string(::getpid()));
  const std::string source = ReadText(kPrograms + stem + ".c");
  ASSERT_FALSE(source.empty()) << stem;

  std::string error;
  const std::vector<unsigned> expected =
      oracle::HostResultBytes(oracle::FreshFolder(folder, "host"), source, &error);
  ASSERT_EQ(expected.size(), kResultCount) << "the host build failed: " << error;

  std::vector<unsigned> addresses;
  for (unsigned k = 0; k < kResultCount; ++k) addresses.push_back(kPic18.results + k);
  const std::map<unsigned, unsigned> memory = RunOnTarget(folder, source, level, addresses);
  ASSERT_FALSE(memory.empty());
  for (unsigned k = 0; k < kResultCount; ++k)
    EXPECT_EQ(ByteAt(memory, kPic18.results + k), expected[k])
        << stem << level << " res[" << k << "]";
}

// The same programs through the PIC12/16 compiler on both 14-bit cores.
class FourteenBitResultProgram : public ::testing::TestWithParam<std::string> {};

TEST_P(FourteenBitResultProgram, BytesEqualTheHosts) {
  const std::string stem = GetParam();
  const std::string folder = oracle::FreshFolder(
      TARVIX_TEST_TMP, "results14_" + stem + "_" + std::to_string(::getpid()));
  const std::string source = ReadText(kPrograms + stem + ".c");
  ASSERT_FALSE(source.empty()) << stem;
  std::string error;
  const std::vector<unsigned> expected =
      oracle::HostResultBytes(oracle::FreshFolder(folder, "host"), source, &error);
  ASSERT_EQ(expected.size(), kResultCount) << "the host build failed: " << error;
  // The system header as a user's source has it, and the watchdog off
  // (gpsim's PIC16F1825 starts with one that expires within a few hundred
  // cycles).
  const std::string moved =
      "#pragma config WDTE = OFF\n#include <system.h>\n" +
      std::regex_replace(source, std::regex("(\\bres\\[16\\]\\s*)@\\s*0x100\\b"), "$1@ 0x120");
  ASSERT_NE(moved.find("@ 0x120"), std::string::npos) << stem << ": no res at 0x100";
  for (const Target& target : {kMidRange, kEnhanced}) {
    SCOPED_TRACE(target.device);
    std::vector<unsigned> addresses;
    for (unsigned k = 0; k < kResultCount; ++k) addresses.push_back(target.results + k);
    const std::map<unsigned, unsigned> memory = RunOnTarget(
        oracle::FreshFolder(folder, target.device), moved, "-O1", addresses, target);
    ASSERT_FALSE(memory.empty());
    for (unsigned k = 0; k < kResultCount; ++k)
      EXPECT_EQ(ByteAt(memory, target.results + k), expected[k]) << stem << " res[" << k << "]";
  }
}

// A bit's fixed address names a bit inside its byte; a byte variable's
// bit number is ignored (with a warning) and the byte address kept.
TEST(FixedAddressProgram, BitsLandInsideTheirByte) {
  const std::string folder =
      oracle::FreshFolder(TARVIX_TEST_TMP, "results_fixed_" + std::to_string(::getpid()));
  const std::map<unsigned, unsigned> memory = RunOnTarget(
      folder,
      "bit flag @ 0x20.3;\nunsigned char port @ 0x20;\nchar c @ 0x21.3;\n"
      "void main(void)\n{\n    port = 0x80;\n    flag = 1;\n    c = 5;\n"
      "    while (1) {\n        asm clrwdt\n    }\n}\n",
      "-O1", {0x20, 0x21});
  EXPECT_EQ(ByteAt(memory, 0x20), 0x88u);
  EXPECT_EQ(ByteAt(memory, 0x21), 0x05u);
}

std::string ResultProgramName(const ::testing::TestParamInfo<std::tuple<std::string, int>>& info) {
  return std::get<0>(info.param) + "_O" + std::to_string(std::get<1>(info.param));
}

INSTANTIATE_TEST_SUITE_P(Programs, ResultProgram,
                         ::testing::Combine(::testing::Values(std::string("arithmetic"),
                                                              std::string("control"),
                                                              std::string("data"),
                                                              std::string("rom_data"),
                                                              std::string("bits")),
                                            ::testing::Values(0, 1)),
                         ResultProgramName);

INSTANTIATE_TEST_SUITE_P(Programs, FourteenBitResultProgram,
                         ::testing::Values(std::string("arithmetic"), std::string("control"),
                                           std::string("data"), std::string("rom_data"),
                                           std::string("bits")));

}  // namespace
}  // namespace tarvix
