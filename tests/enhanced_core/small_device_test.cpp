// The PIC16F1823, the enhanced 14-bit device with the least RAM that gpsim
// models (80 bytes in bank 0, 32 in bank 1, 16 of common RAM), as a user
// builds for it: sources that include the system header with the watchdog
// off, ardix_pic16 or ardix++_pic16, the linker with the enhanced core's
// library, and gpsim, against the same source built for the host. Its
// `res` lies in bank 1 (0xA0), where the programs for the larger devices
// have it in bank 2. Arrays that no bank has room for lie in linear
// memory, here and on the PIC16F1825.
#include <gtest/gtest.h>

#include <unistd.h>

#include <map>
#include <regex>
#include <string>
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

const std::string kBin = TARVIX_BIN_DIR;
const std::string kSource = TARVIX_SOURCE_DIR;
const char kHeader[] = "#pragma config WDTE = OFF\n#include <system.h>\n";
constexpr unsigned kResultCount = 16;

std::string Scratch(const std::string& name) {
  return oracle::FreshFolder(TARVIX_TEST_TMP, "small_device_" + name + "_" + std::to_string(::getpid()));
}

// Compiles `file` (written with `text`) in `folder` for the device and
// links it with the enhanced core's library; the link's output, or a test
// failure and an empty text when a step failed.
bool Build(const std::string& folder, const std::string& compiler, const std::string& device,
           const std::string& level, const std::string& file, const std::string& text, ToolRun* linked) {
  EXPECT_TRUE(platform::WriteFileAtomically(folder + "/" + file, text));
  std::vector<std::string> compile = {kBin + "/" + compiler, "-t", device};
  if (!level.empty()) compile.push_back(level);
  compile.push_back(file);
  ToolRun compiled = RunIn(folder, compile, "compile.txt");
  EXPECT_EQ(compiled.code, 0) << compiled.output;
  if (compiled.code != 0) return false;
  std::vector<std::string> link = {kBin + "/lintrel_picmicro", "-t", device, "-ld", kBin + "/lib/",
                                   "libc.pic16x.lib", "main.obj", "-p", "main"};
  if (!level.empty()) link.push_back(level);
  *linked = RunIn(folder, link, "link.txt");
  return true;
}

// The bytes at `addresses` after the program in `folder` ran; 0x100 for a
// byte gpsim did not report.
std::vector<unsigned> RunProgram(const std::string& folder, const std::vector<unsigned>& addresses,
                          unsigned long cycles = 400000) {
  oracle::SimulationResult run = oracle::Simulate(folder + "/main.hex", "p16f1823", cycles, addresses);
  EXPECT_TRUE(run.ok) << run.error;
  std::vector<unsigned> bytes;
  for (unsigned address : addresses) {
    auto found = run.memory.find(address);
    bytes.push_back(found == run.memory.end() ? 0x100u : found->second);
  }
  return bytes;
}

// Result programs of the suite: `res` moved from 0x100 or 0x120 to bank 1,
// unless the program is this device's own and has it where it wants it.
TEST(SmallestEnhancedDevice, ResultProgramsGiveTheHostsBytes) {
  const struct {
    const char* folder;
    const char* stem;
    unsigned results;
  } kPrograms[] = {
      {"tests/results/", "arithmetic", 0xA0},
      {"tests/results/", "control", 0xA0},
      {"tests/results/", "data", 0xA0},
      {"tests/results/", "rom_data", 0xA0},
      {"tests/results/", "bits", 0xA0},
      {"tests/enhanced_core/programs/", "tests_through_pointers", 0xA0},
      {"tests/enhanced_core/programs/", "member_addresses", 0xA0},
      {"tests/enhanced_core/programs/", "bank_tails", 0x70},
  };
  for (const auto& program : kPrograms) {
    SCOPED_TRACE(program.stem);
    const std::string folder = Scratch(program.stem);
    const std::string source = ReadText(kSource + "/" + program.folder + program.stem + ".c");
    ASSERT_FALSE(source.empty());
    std::string error;
    const std::vector<unsigned> expected =
        oracle::HostResultBytes(oracle::FreshFolder(folder, "host"), source, &error);
    ASSERT_EQ(expected.size(), kResultCount) << "the host build failed: " << error;
    const std::string text =
        kHeader + std::regex_replace(source, std::regex("(\\bres\\[16\\]\\s*)@\\s*0x1[02]0\\b"), "$1@ 0xA0");
    char at[16];
    snprintf(at, sizeof at, "@ 0x%X", program.results);
    ASSERT_NE(text.find(at), std::string::npos) << "res is not at " << at;
    std::vector<unsigned> addresses;
    for (unsigned k = 0; k < kResultCount; ++k) addresses.push_back(program.results + k);
    for (const char* compiler : {"ardix_pic16", "ardix++_pic16"}) {
      for (const char* level : {"-O0", ""}) {
        SCOPED_TRACE(std::string(compiler) + " " + (*level ? level : "default"));
        const std::string run_folder =
            oracle::FreshFolder(folder, std::string(compiler[5] == '+' ? "cpp" : "c") + (*level ? "_O0" : ""));
        ToolRun linked;
        if (!Build(run_folder, compiler, "PIC16F1823", level, compiler[5] == '+' ? "main.cpp" : "main.c", text,
                   &linked))
          continue;
        ASSERT_EQ(linked.code, 0) << linked.output;
        const std::vector<unsigned> got = RunProgram(run_folder, addresses);
        for (unsigned k = 0; k < kResultCount; ++k) EXPECT_EQ(got[k], expected[k]) << "res[" << k << "]";
      }
    }
  }
}

// The small C programs of tests/programs: their checked globals against
// the host's values.
TEST(SmallestEnhancedDevice, CProgramsGiveTheHostsValues) {
  const char* const kStems[] = {"call_arguments", "initialisers", "words", "bytes", "loops",
                                "switch", "compound", "control", "enums", "muldiv",
                                "operand_expressions", "arrays", "byte_arrays", "members", "struct_steps",
                                "ptrdiff", "ptrdiff_div", "ptrdiff_paths", "rom_tables"};
  for (const char* stem : kStems) {
    SCOPED_TRACE(stem);
    const std::string source = ReadText(kSource + "/tests/programs/" + stem + ".c");
    ASSERT_FALSE(source.empty());
    const std::vector<std::string> names = oracle::CheckedNames(source);
    ASSERT_FALSE(names.empty());
    const std::string folder = Scratch(stem);
    std::map<std::string, unsigned> sizes;
    const std::map<std::string, uint64_t> expected =
        oracle::HostValues(oracle::FreshFolder(folder, "host"), source, names, &sizes);
    ASSERT_EQ(expected.size(), names.size()) << "the host build failed";
    // main ends in a loop on the PIC.
    std::string text = source;
    const size_t main_at = text.find("void main(void)");
    ASSERT_NE(main_at, std::string::npos);
    text.replace(main_at, 15, "void program_main(void)");
    text = kHeader + text + "\nvoid main(void)\n{\n    program_main();\n    while (1)\n        ;\n}\n";
    for (const char* level : {"-O0", ""}) {
      SCOPED_TRACE(*level ? level : "default");
      const std::string run_folder = oracle::FreshFolder(folder, *level ? "O0" : "default");
      ToolRun linked;
      if (!Build(run_folder, "ardix_pic16", "PIC16F1823", level, "main.c", text, &linked)) continue;
      ASSERT_EQ(linked.code, 0) << linked.output;
      const std::map<std::string, unsigned> equs = oracle::EquAddresses(ReadText(run_folder + "/main.asm"));
      std::vector<unsigned> addresses;
      for (const std::string& name : names) {
        auto found = equs.find("gbl_" + name);
        ASSERT_NE(found, equs.end()) << name;
        for (unsigned k = 0; k < sizes.at(name); ++k) addresses.push_back(found->second + k);
      }
      const std::vector<unsigned> got = RunProgram(run_folder, addresses, 200000);
      size_t at = 0;
      for (const std::string& name : names) {
        uint64_t value = 0;
        for (unsigned k = sizes.at(name); k-- > 0;) value = value << 8 | (got[at + k] & 0xFF);
        at += sizes.at(name);
        EXPECT_EQ(value, expected.at(name)) << name;
      }
    }
  }
}

// `count` arrays of `bytes` bytes, each written and read, and res in
// bank 2.
std::string ManyArrays(unsigned count, unsigned bytes) {
  std::string declarations, body;
  for (unsigned k = 0; k < count; ++k) {
    const std::string name = "a" + std::to_string(k);
    declarations += "unsigned char " + name + "[" + std::to_string(bytes) + "];\n";
    body += "    for (i = 0; i < " + std::to_string(bytes) + "; i++)\n        " + name + "[i] = i + " +
            std::to_string(k) + ";\n    s = s + " + name + "[" + std::to_string(bytes - 1) + "];\n";
  }
  return std::string(kHeader) + "unsigned char res[16] @ 0x120;\n" + declarations +
         "unsigned char i, s;\nvoid main(void)\n{\n    s = 0;\n" + body +
         "    res[0] = s;\n    while (1) {\n        asm clrwdt\n    }\n}\n";
}

// On the PIC16F1825 banks filled one after another leave tails of 30
// bytes, too short for a further array of 50: the arrays are packed into
// linear memory instead, each inside one 256-byte page, clear of res and
// of each other.
TEST(ArraysWithoutABank, PackIntoLinearMemoryWhenTheBanksLeaveNoRoom) {
  const std::string folder = Scratch("packed");
  ToolRun linked;
  ASSERT_TRUE(Build(folder, "ardix_pic16", "PIC16F1825", "", "main.c", ManyArrays(17, 50), &linked));
  ASSERT_EQ(linked.code, 0) << linked.output;
  const std::map<std::string, unsigned> equs = oracle::EquAddresses(ReadText(folder + "/main.asm"));
  std::vector<std::pair<unsigned, unsigned>> taken = {{0x20A0, 0x20AF}};  // res at 0x120
  for (unsigned k = 0; k < 17; ++k) {
    const std::string name = "gbl_a" + std::to_string(k);
    ASSERT_TRUE(equs.count(name)) << name;
    const unsigned first = equs.at(name), last = first + 49;
    EXPECT_GE(first, 0x2000u) << name;
    EXPECT_LE(last, 0x23EFu) << name;
    EXPECT_EQ(first >> 8, last >> 8) << name << " crosses a page at " << std::hex << first;
    for (const auto& other : taken) EXPECT_TRUE(last < other.first || first > other.second) << name;
    taken.push_back({first, last});
  }
}

// More than linear memory holds in whole pages: the link names the arrays
// left without room. The mid-range core has no linear memory: an array no
// bank holds is named the same way.
TEST(ArraysWithoutABank, ThoseThatCannotFitAreNamed) {
  const struct {
    const char* device;
    const char* library;
    unsigned count;
    const char* report;
  } kCases[] = {
      {"PIC16F1825", "libc.pic16x.lib", 14,
       "Error: No remaining RAM block (on target) big enough for:\n'a12' size:70 bytes\n'a13' size:70 bytes\n"},
      {"PIC16F877A", "libc.pic16.lib", 5, "Error: No remaining RAM block (on target) big enough for:\n'a4' size:70 bytes\n"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.device);
    const std::string folder = Scratch(std::string("full_") + c.device);
    ASSERT_TRUE(platform::WriteFileAtomically(folder + "/main.c", ManyArrays(c.count, 70)));
    ToolRun compiled = RunIn(folder, {kBin + "/ardix_pic16", "-t", c.device, "main.c"});
    ASSERT_EQ(compiled.code, 0) << compiled.output;
    ToolRun linked = RunIn(folder, {kBin + "/lintrel_picmicro", "-t", c.device, "-ld", kBin + "/lib/", c.library,
                                    "main.obj", "-p", "main"});
    EXPECT_NE(linked.code, 0);
    EXPECT_NE(linked.output.find(c.report), std::string::npos) << linked.output;
  }
}

}  // namespace
}  // namespace tarvix
