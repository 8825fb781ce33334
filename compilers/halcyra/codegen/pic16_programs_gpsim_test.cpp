// Pointer and array programs compiled by halcyra_pic16 for the PIC16F877A
// and the enhanced-core PIC16F1823, linked by lintrel_picmicro and run in
// gpsim: every global must hold the bytes the host's C compiler computes
// for the same text. On the PIC16F877A the arrays lie in banks 2 and 3, so
// a pointer's ninth bit (IRP) decides which object it reaches; the
// PIC16F1823 reaches its bank 1 through the FSR0 pair. Every intermediate
// has a typed variable of its own width.
#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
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
  unsigned address[2];  // on the PIC16F877A and on the PIC16F1823
  unsigned bytes;
};

struct SProgram {
  const char* name;
  std::vector<SGlobal> globals;  // each one checked
  const char* body;              // "void compute(void)" and what it calls
};

const SProgram kPrograms[] = {
    {"bytes_across_banks",
     {{"unsigned char a[6]", "a", {0x110, 0xA0}, 6},
      {"unsigned char c[4]", "c", {0x190, 0xA8}, 4},
      {"unsigned char r0", "r0", {0x20, 0x20}, 1},
      {"unsigned char r1", "r1", {0x21, 0x21}, 1}},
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
     {{"short b[3]", "b", {0x1A0, 0xB0}, 6},
      {"i32 l[2]", "l", {0x120, 0xB8}, 8},
      {"short r2", "r2", {0x22, 0x22}, 2},
      {"i32 r3", "r3", {0x24, 0x24}, 4}},
     "void compute(void) {\n"
     "  short* q; i32* m; short w; i32 x;\n"
     "  q = &b[1]; *q = -300; (*q)++; w = 1000; *q += w;\n"
     "  q++; *q = w; --(*q);\n"
     "  r2 = b[1];\n"
     "  m = &l[1]; x = 70000; *m = x; (*m)--; x = *m; r3 = x;\n"
     "  m = &l[0]; *m = x; *m += x;\n"
     "}\n"},
};

struct STarget {
  const char* device;
  const char* processor;  // gpsim's
  std::vector<std::string> options;
  const char* settings;  // ahead of the program
};

const STarget kTargets[] = {
    {"PIC16F877A", "p16f877a", {}, ""},
    // The enhanced core's watchdog would reset the program before its end.
    {"PIC16F1823", "p16f1823", {"-16x"}, "#pragma config WDTE = OFF\n"},
};

std::string Source(const SProgram& program, const STarget* target, size_t which) {
  std::ostringstream text;
  // i32 is long on both sides (the host's reference reads long as 32 bits).
  text << "typedef long i32;\n";
  if (target) text << target->settings << "unsigned char done @ 0x7f;\n";
  for (const SGlobal& global : program.globals) {
    text << global.declaration;
    if (target) text << " @ 0x" << std::hex << global.address[which] << std::dec;
    text << ";\n";
  }
  text << program.body << "void main(void) {\n  compute();\n";
  if (target) text << "  done = 1;\n  while (1) {\n  }\n";
  text << "}\n";
  return text.str();
}

TEST(Pic16ProgramsInGpsim, PointersReachTheirObjectsInEveryBankAsOnTheHost) {
  const unsigned kDone = 0x7F;
  for (const SProgram& program : kPrograms) {
    std::vector<std::string> names;
    for (const SGlobal& global : program.globals) names.push_back(global.name);
    std::map<std::string, unsigned> sizes;
    const std::map<std::string, uint64_t> host = oracle::HostValues(
        oracle::FreshFolder(TARVIX_TEST_TMP, std::string("pic16_host_") + program.name),
        Source(program, nullptr, 0), names, &sizes);
    ASSERT_EQ(host.size(), names.size()) << program.name << ": the host build failed";
    for (size_t which = 0; which < std::size(kTargets); ++which) {
      const STarget& target = kTargets[which];
      const std::string stem = std::string(program.name) + "_" + target.device;
      const std::string folder = oracle::FreshFolder(TARVIX_TEST_TMP, "pic16_" + stem);
      ASSERT_TRUE(
          platform::WriteFileAtomically(folder + "/main.c", Source(program, &target, which)));
      std::vector<std::string> compile{kBin + "/halcyra_pic16"};
      compile.insert(compile.end(), target.options.begin(), target.options.end());
      for (const char* arg : {"-t", target.device, "main.c"}) compile.push_back(arg);
      oracle::ToolRun compiled = oracle::RunIn(folder, compile);
      ASSERT_EQ(compiled.code, 0) << stem << "\n" << compiled.output;
      EXPECT_EQ(compiled.output.find("warning:"), std::string::npos) << compiled.output;
      oracle::ToolRun linked = oracle::LinkProgram(kBin, folder, {"main.obj"}, target.device);
      ASSERT_EQ(linked.code, 0) << stem << "\n" << linked.output;
      std::vector<unsigned> addresses{kDone};
      for (const SGlobal& global : program.globals)
        for (unsigned i = 0; i < global.bytes; ++i) addresses.push_back(global.address[which] + i);
      oracle::SimulationResult run =
          oracle::Simulate(folder + "/main.hex", target.processor, 100000, addresses);
      ASSERT_TRUE(run.ok) << stem << ": " << run.error;
      EXPECT_EQ(run.memory[kDone], 1u) << stem << ": the program did not finish";
      for (const SGlobal& global : program.globals) {
        ASSERT_EQ(sizes[global.name], global.bytes) << global.name;
        uint64_t value = 0;
        for (unsigned i = global.bytes; i-- > 0;)
          value = value << 8 | run.memory[global.address[which] + i];
        EXPECT_EQ(value, host.at(global.name)) << stem << ": " << global.name;
      }
    }
  }
}

}  // namespace
}  // namespace halcyra
}  // namespace tarvix
