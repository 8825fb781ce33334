// Pointer and array programs compiled by halcyra_pic16 for the PIC16F877A,
// linked by lintrel_picmicro and run in gpsim: every global must hold the
// bytes the host's C compiler computes for the same text. The arrays lie
// in banks 2 and 3, so a pointer's ninth bit (IRP) decides which object
// it reaches; every intermediate has a typed variable of its own width.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "support/gputils_oracle.h"
#include "support/host_reference.h"
#include "support/tool_run.h"

namespace tarvix {
namespace halcyra {
namespace {

const std::string kBin = TARVIX_BIN_DIR;

struct SGlobal {
  const char* declaration;  // "short b[3]"
  const char* name;
  unsigned address;  // on the PIC
  unsigned bytes;
};

struct SProgram {
  const char* name;
  std::vector<SGlobal> globals;  // each one checked
  const char* body;              // "void compute(void)" and what it calls
};

const SProgram kPrograms[] = {
    {"bytes_across_banks",
     {{"unsigned char a[6]", "a", 0x110, 6},
      {"unsigned char c[4]", "c", 0x190, 4},
      {"unsigned char r0", "r0", 0x20, 1},
      {"unsigned char r1", "r1", 0x21, 1}},
     "void compute(void) {\n"
     "  unsigned char* p; unsigned char* s; unsigned char v;\n"
     "  p = &a[0]; s = &c[0];\n"
     "  *p = 11; p++; *p = 22; v = *p;\n"
     "  *s = v; s++; (*s)++; *s += v; *s -= 2;\n"
     "  p = &a[1]; s = &p[2]; *s = 0x5A;\n"
     "  s = &c[3]; *s = *p; (*s)--;\n"
     "  r0 = a[3]; r1 = c[1];\n"
     "}\n"},
    {"words_across_banks",
     {{"short b[3]", "b", 0x1A0, 6},
      {"i32 l[2]", "l", 0x120, 8},
      {"short r2", "r2", 0x22, 2},
      {"i32 r3", "r3", 0x24, 4}},
     "void compute(void) {\n"
     "  short* q; i32* m; short w; i32 x;\n"
     "  q = &b[1]; *q = -300; (*q)++; w = 1000; *q += w;\n"
     "  q++; *q = w; --(*q);\n"
     "  r2 = b[1];\n"
     "  m = &l[1]; x = 70000; *m = x; (*m)--; x = *m; r3 = x;\n"
     "  m = &l[0]; *m = x; *m += x;\n"
     "}\n"},
};

std::string Source(const SProgram& program, bool pic) {
  std::ostringstream text;
  // i32 is long on both sides (the host's reference reads long as 32 bits).
  text << "typedef long i32;\n";
  if (pic) text << "unsigned char done @ 0x7f;\n";
  for (const SGlobal& global : program.globals) {
    text << global.declaration;
    if (pic) text << " @ 0x" << std::hex << global.address << std::dec;
    text << ";\n";
  }
  text << program.body << "void main(void) {\n  compute();\n";
  if (pic) text << "  done = 1;\n  while (1) {\n  }\n";
  text << "}\n";
  return text.str();
}

TEST(Pic16ProgramsInGpsim, PointersReachTheirObjectsInEveryBankAsOnTheHost) {
  const unsigned kDone = 0x7F;
  for (const SProgram& program : kPrograms) {
    const std::string folder = oracle::FreshFolder(TARVIX_TEST_TMP, std::string("pic16_") + program.name);
    std::vector<std::string> names;
    for (const SGlobal& global : program.globals) names.push_back(global.name);
    std::map<std::string, unsigned> sizes;
    const std::map<std::string, uint64_t> host = oracle::HostValues(
        oracle::FreshFolder(TARVIX_TEST_TMP, std::string("pic16_host_") + program.name),
        Source(program, false), names, &sizes);
    ASSERT_EQ(host.size(), names.size()) << program.name << ": the host build failed";

    ASSERT_TRUE(platform::WriteFileAtomically(folder + "/main.c", Source(program, true)));
    oracle::ToolRun compiled =
        oracle::RunIn(folder, {kBin + "/halcyra_pic16", "-t", "PIC16F877A", "main.c"});
    ASSERT_EQ(compiled.code, 0) << program.name << "\n" << compiled.output;
    EXPECT_EQ(compiled.output.find("warning:"), std::string::npos) << compiled.output;
    oracle::ToolRun linked =
        oracle::RunIn(folder, {kBin + "/lintrel_picmicro", "-ld", kBin + "/lib/", "main.obj", "-t",
                               "PIC16F877A", "-d", folder + "/", "-p", "main"});
    ASSERT_EQ(linked.code, 0) << program.name << "\n" << linked.output;
    std::vector<unsigned> addresses{kDone};
    for (const SGlobal& global : program.globals)
      for (unsigned i = 0; i < global.bytes; ++i) addresses.push_back(global.address + i);
    oracle::SimulationResult run =
        oracle::Simulate(folder + "/main.hex", "p16f877a", 100000, addresses);
    ASSERT_TRUE(run.ok) << program.name << ": " << run.error;
    EXPECT_EQ(run.memory[kDone], 1u) << program.name << ": the program did not finish";
    for (const SGlobal& global : program.globals) {
      ASSERT_EQ(sizes[global.name], global.bytes) << global.name;
      uint64_t value = 0;
      for (unsigned i = global.bytes; i-- > 0;)
        value = value << 8 | run.memory[global.address + i];
      EXPECT_EQ(value, host.at(global.name)) << program.name << ": " << global.name;
    }
  }
}

}  // namespace
}  // namespace halcyra
}  // namespace tarvix
