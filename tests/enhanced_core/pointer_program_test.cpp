// Programs that reach values through pointers on the 14-bit cores, as a
// user builds them: the system header, ardix_pic16 or ardix++_pic16, the
// linker with the core's run-time library, and gpsim, against the same
// source built for the host at the PIC's widths. On the enhanced core some
// values and pointers lie across the 256-byte page boundary of linear
// memory at 0x2100 (gpsim's PIC16F1825 has that page's banks), where a
// step of FSR0L alone would wrap. Arrays larger than a bank lie there too,
// placed by the linker.
#include <gtest/gtest.h>

#include <unistd.h>

#include <map>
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
const std::string kPrograms = std::string(TARVIX_SOURCE_DIR) + "/tests/enhanced_core/programs/";
constexpr unsigned kResults = 0x120;  // bank 2 on both cores
constexpr unsigned kResultCount = 16;

struct Device {
  const char* name;
  const char* gp_name;
  const char* library;
  const char* header;  // what a user's source starts with there
};
const Device kMidRange = {"PIC16F877A", "p16f877a", "libc.pic16.lib", "#include <system.h>\n"};
const Device kEnhanced = {"PIC16F1825", "p16f1825", "libc.pic16x.lib",
                          "#pragma config WDTE = OFF\n#include <system.h>\n"};

struct Program {
  const char* stem;
  std::vector<Device> devices;
  bool wide_index = false;  // -idx 2 for compiler and linker, the large library
};

const Program kProgramTable[] = {
    {"tests_through_pointers", {kMidRange, kEnhanced}},
    {"page_values", {kEnhanced}},
    {"page_pointers", {kEnhanced}},
    {"bank_arrays", {kEnhanced}},
    {"wide_index", {kEnhanced}, true},
    {"member_addresses", {kMidRange, kEnhanced}},
    {"pointer_chains", {kMidRange, kEnhanced}},
};

// Compiled, linked and run; the result bytes, or empty with a failure.
std::vector<unsigned> RunOnDevice(const std::string& folder, const std::string& compiler,
                                  const Device& device, const std::string& level,
                                  const std::string& source, bool wide_index) {
  const std::string file = compiler == "ardix++_pic16" ? "main.cpp" : "main.c";
  EXPECT_TRUE(platform::WriteFileAtomically(folder + "/" + file, device.header + source));
  std::vector<std::string> compile = {kBin + "/" + compiler, "-t", device.name};
  if (!level.empty()) compile.push_back(level);
  if (wide_index) compile.insert(compile.end(), {"-idx", "2"});
  compile.push_back(file);
  ToolRun compiled = RunIn(folder, compile, "compile.txt");
  EXPECT_EQ(compiled.code, 0) << compiled.output;
  if (compiled.code != 0) return {};
  std::vector<std::string> link = {kBin + "/lintrel_picmicro", "-t", device.name};
  if (wide_index) link.insert(link.end(), {"-idx", "2"});
  link.insert(link.end(), {"-ld", kBin + (wide_index ? "/lib/large" : "/lib"), device.library, "main.obj", "-p", "main"});
  ToolRun linked = RunIn(folder, link, "link.txt");
  EXPECT_EQ(linked.code, 0) << linked.output;
  if (linked.code != 0) return {};
  std::vector<unsigned> addresses;
  for (unsigned k = 0; k < kResultCount; ++k) addresses.push_back(kResults + k);
  oracle::SimulationResult run = oracle::Simulate(folder + "/main.hex", device.gp_name, 400000, addresses);
  EXPECT_TRUE(run.ok) << run.error;
  if (!run.ok) return {};
  std::vector<unsigned> bytes;
  for (unsigned address : addresses) {
    auto found = run.memory.find(address);
    bytes.push_back(found == run.memory.end() ? 0x100u : found->second);
  }
  return bytes;
}

TEST(PointerPrograms, BytesEqualTheHosts) {
  for (const Program& program : kProgramTable) {
    SCOPED_TRACE(program.stem);
    const std::string folder = oracle::FreshFolder(
        TARVIX_TEST_TMP, std::string("enhanced_pointers_") + program.stem + "_" + std::to_string(::getpid()));
    const std::string source = ReadText(kPrograms + program.stem + ".c");
    ASSERT_FALSE(source.empty());
    std::string error;
    const std::vector<unsigned> expected =
        oracle::HostResultBytes(oracle::FreshFolder(folder, "host"), source, &error);
    ASSERT_EQ(expected.size(), kResultCount) << "the host build failed: " << error;
    for (const Device& device : program.devices) {
      for (const char* compiler : {"ardix_pic16", "ardix++_pic16"}) {
        for (const char* level : {"-O0", ""}) {
          SCOPED_TRACE(std::string(device.name) + " " + compiler + " " + (*level ? level : "default"));
          const std::string run_folder = oracle::FreshFolder(
              folder, std::string(device.name) + "_" + (compiler[5] == '+' ? "cpp" : "c") + (*level ? "_O0" : ""));
          const std::vector<unsigned> got = RunOnDevice(run_folder, compiler, device, level, source, program.wide_index);
          ASSERT_EQ(got.size(), kResultCount);
          for (unsigned k = 0; k < kResultCount; ++k) EXPECT_EQ(got[k], expected[k]) << "res[" << k << "]";
        }
      }
    }
  }
}

// A member's address through a pointer, as a value, has the high byte an
// access through the pointer would use: on the mid-range core bit 0 of the
// pointer's (IRP), on the enhanced core all of it (FSR0H). So it has when
// the pointer is itself reached through another pointer, an element or a
// member; the pointer's own value keeps its whole high byte.
TEST(PointerPrograms, MemberAddressTakesTheHighByteAnAccessUses) {
  const struct {
    const char* address;
    unsigned low;
    bool whole;  // a pointer's value, not a member's address
  } kAddresses[] = {
      {"&p->b", 0x22, false},          {"&(*pp)->a", 0x21, false},       {"&(*pp)->b", 0x22, false},
      {"&ptrs[i]->b", 0x22, false},    {"&pp[0]->c[i]", 0x25, false},    {"&node.next->b", 0x22, false},
      {"&q->next->b", 0x22, false},    {"&(*qq)->next->c[2]", 0x26, false}, {"*pp", 0x21, true},
  };
  for (const auto& a : kAddresses) {
    const std::string source =
        std::string("unsigned char res[2] @ 0x120;\n"
                    "struct item { unsigned char a; unsigned int b; unsigned char c[3]; struct item *next; };\n"
                    "struct item node;\nstruct item *p, *q;\nstruct item **pp, **qq;\nstruct item *ptrs[2];\n"
                    "unsigned char i;\nunsigned int v;\n"
                    "void main(void)\n{\n    p = (struct item *)0x0321;\n    pp = &p;\n    i = 1;\n"
                    "    ptrs[1] = p;\n    node.next = p;\n    q = &node;\n    qq = &q;\n"
                    "    v = (unsigned int)") +
        a.address +
        ";\n    res[0] = v;\n    res[1] = v >> 8;\n    while (1) {\n        asm clrwdt\n    }\n}\n";
    const struct {
      Device device;
      unsigned high;
    } cases[] = {{kMidRange, a.whole ? 0x03u : 0x01u}, {kEnhanced, 0x03}};
    for (const auto& c : cases) {
      for (const char* level : {"-O0", ""}) {
        SCOPED_TRACE(std::string(a.address) + " " + c.device.name + " " + (*level ? level : "default"));
        const std::string folder = oracle::FreshFolder(
            TARVIX_TEST_TMP, std::string("enhanced_pointers_high_") + c.device.name + "_" + std::to_string(::getpid()));
        const std::vector<unsigned> got = RunOnDevice(folder, "ardix_pic16", c.device, level, source, false);
        ASSERT_EQ(got.size(), kResultCount);
        EXPECT_EQ(got[0], a.low);
        EXPECT_EQ(got[1], c.high);
      }
    }
  }
}

// A one-byte index cannot reach past 256 bytes of an array that linear
// memory would hold whole: the compiler says so rather than wrap.
TEST(PointerPrograms, LongArrayNeedsTheWideIndex) {
  const std::string folder =
      oracle::FreshFolder(TARVIX_TEST_TMP, "enhanced_pointers_long_" + std::to_string(::getpid()));
  const std::string source = std::string(kEnhanced.header) +
                             "int a[256];\nvoid main(void)\n{\n    a[200] = 1;\n    while (1)\n        ;\n}\n";
  ASSERT_TRUE(platform::WriteFileAtomically(folder + "/main.c", source));
  ToolRun narrow = RunIn(folder, {kBin + "/ardix_pic16", "-t", kEnhanced.name, "main.c"});
  EXPECT_NE(narrow.code, 0) << narrow.output;
  EXPECT_NE(narrow.output.find("main.c(3:5): error: array 'a' in linear address range exceeds 0x100 bytes "
                               "(use -idx 2 compiler command line argument to remove this restriction)"),
            std::string::npos)
      << narrow.output;
  ToolRun wide = RunIn(folder, {kBin + "/ardix_pic16", "-t", kEnhanced.name, "-idx", "2", "main.c"});
  EXPECT_EQ(wide.code, 0) << wide.output;
}

}  // namespace
}  // namespace tarvix
