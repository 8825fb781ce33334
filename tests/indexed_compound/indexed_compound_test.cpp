// indexed_compound.c through ardix_pic16 and ardix++_pic16 for a mid-range
// (PIC16F877A) and an enhanced (PIC16F1825) device at -O0, -O1, -O2 and
// -Oa: '*=' on an element at a variable index goes through a temporary
// that the multiplication reads and the store after it writes. The 16
// bytes of res equal the host's.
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
#include "support/tool_run.h"

namespace tarvix {
namespace {

using oracle::ReadText;
using oracle::RunIn;
using oracle::ToolRun;

const std::string kBin = TARVIX_BIN_DIR;
constexpr unsigned kResults = 0x120;  // bank 2's general bytes on both cores

struct Device {
  const char* name;
  const char* gp_name;
  const char* library;
};
void PrintTo(const Device& device, std::ostream* out) { *out << device.name; }
const Device kDevices[] = {{"PIC16F877A", "p16f877a", "libc.pic16.lib"},
                           {"PIC16F1825", "p16f1825", "libc.pic16x.lib"}};

std::string Source() {
  return ReadText(std::string(TARVIX_SOURCE_DIR) + "/tests/indexed_compound/indexed_compound.c");
}

// res as the host's C compiler computes it, int 16 bits wide; empty when
// the host build failed (its messages in `error`).
std::vector<unsigned> ExpectedBytes(const std::string& folder, std::string* error) {
  const std::string host =
      "#define int short\n#define main program_main\n" +
      std::regex_replace(Source(), std::regex("@\\s*0x120"), "") +
      "\n#undef int\n#undef main\n#include <stdio.h>\n"
      "int main(void) {\n  program_main();\n"
      "  for (unsigned i = 0; i < sizeof res; ++i) printf(\"%u\\n\", res[i]);\n  return 0;\n}\n";
  std::vector<unsigned> bytes;
  if (!platform::WriteFileAtomically(folder + "/host.c", host)) return bytes;
  // The loop at the end of the program becomes a return on the host.
  const std::string loop = "while (1)\n        ;";
  std::string text = ReadText(folder + "/host.c");
  text.replace(text.find(loop), loop.size(), "return;");
  if (!platform::WriteFileAtomically(folder + "/host.c", text)) return bytes;
  ToolRun built = RunIn(folder, {"/usr/bin/cc", "-w", "-funsigned-char", "-o", "host", "host.c"}, "build.txt");
  if (built.code != 0) {
    *error = built.output;
    return bytes;
  }
  ToolRun ran = RunIn(folder, {folder + "/host"}, "host.txt");
  std::istringstream lines(ran.output);
  for (unsigned value; lines >> value;) bytes.push_back(value);
  return bytes;
}

class IndexedCompound
    : public ::testing::TestWithParam<std::tuple<const char*, Device, const char*>> {};

TEST_P(IndexedCompound, BytesEqualTheHosts) {
  const std::string compiler = std::get<0>(GetParam());
  const Device device = std::get<1>(GetParam());
  const std::string level = std::get<2>(GetParam());
  const std::string folder = oracle::FreshFolder(
      TARVIX_TEST_TMP, "indexed_compound_" + compiler + device.name + level + "_" +
                           std::to_string(::getpid()));
  std::string error;
  const std::vector<unsigned> expected = ExpectedBytes(oracle::FreshFolder(folder, "host"), &error);
  ASSERT_EQ(expected.size(), 16u) << error;
  const std::string file = compiler == "ardix++_pic16" ? "prog.cpp" : "prog.c";
  ASSERT_TRUE(platform::WriteFileAtomically(
      folder + "/" + file, "#pragma config WDTE = OFF\n#include <system.h>\n" + Source()));
  ToolRun compiled = RunIn(folder, {kBin + "/" + compiler, "-t", device.name, level, file});
  ASSERT_EQ(compiled.code, 0) << compiled.output;
  ToolRun linked = RunIn(folder, {kBin + "/lintrel_picmicro", "-t", device.name, "-ld", kBin + "/lib",
                                  device.library, "prog.obj", "-p", "prog"});
  ASSERT_EQ(linked.code, 0) << linked.output;
  std::vector<unsigned> addresses;
  for (unsigned k = 0; k < 16; ++k) addresses.push_back(kResults + k);
  oracle::SimulationResult run = oracle::Simulate(folder + "/prog.hex", device.gp_name, 200000, addresses);
  ASSERT_TRUE(run.ok) << run.error << run.log;
  for (unsigned k = 0; k < 16; ++k) EXPECT_EQ(run.memory[kResults + k], expected[k]) << "res[" << k << "]";
}

std::string TestName(const ::testing::TestParamInfo<IndexedCompound::ParamType>& info) {
  std::string compiler = std::get<0>(info.param);
  compiler = compiler == "ardix++_pic16" ? "cpp" : "c";
  return compiler + "_" + std::get<1>(info.param).name + "_" + (std::get<2>(info.param) + 1);
}

INSTANTIATE_TEST_SUITE_P(Levels, IndexedCompound,
                         ::testing::Combine(::testing::Values("ardix_pic16", "ardix++_pic16"),
                                            ::testing::ValuesIn(kDevices),
                                            ::testing::Values("-O0", "-O1", "-O2", "-Oa")),
                         TestName);

}  // namespace
}  // namespace tarvix
