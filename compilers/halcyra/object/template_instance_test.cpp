// A function template's instances are made while the code that calls them
// is generated: their units are generated when they are prepared, and the
// passes over their whole body run once the walk is done.
#include <gtest/gtest.h>

#include "object/unit_program.h"
#include "platform/platform.h"
#include "support/gputils_oracle.h"
#include "support/tool_run.h"

namespace tarvix {
namespace halcyra {
namespace {

oracle::ToolRun Compile(const std::string& folder, const std::string& source, const char* level) {
  platform::WriteFileAtomically(folder + "/t.c", source);
  return oracle::RunIn(
      folder, {std::string(TARVIX_BIN_DIR) + "/halcyra_pic18", "-t", "PIC18F452", level, "t.c"},
      "out.txt");
}

TEST(TemplateInstances, ABreakOutsideEveryLoopOfAnInstanceIsReported) {
  const std::string folder = oracle::FreshFolder(TARVIX_TEST_TMP, "instance_break");
  oracle::ToolRun compiled = Compile(folder,
                               "template <class T> T bad(T x) { break; return x; }\n"
                               "void main(void) { int i; i = 1; i = bad(i); while (1) {} }\n",
                               "-O0");
  EXPECT_EQ(compiled.code, 1) << compiled.output;
  EXPECT_NE(compiled.output.find("t.c(1):  error: failed to find 'break' destination"),
            std::string::npos)
      << compiled.output;
}

// Two instances of one template, each with its own parameter and $ret
// width, called from main and run in gpsim at every optimisation level: a
// long argument gets its own instance, not the char one through a
// conversion.
TEST(TemplateInstances, InstancesOfTwoWidthsRunInGpsim) {
  for (const char* level : {"-O0", "-O1", "-O2"}) {
    const std::string folder =
        oracle::FreshFolder(TARVIX_TEST_TMP, std::string("instance_run") + level);
    oracle::ToolRun compiled =
        Compile(folder,
                "unsigned char r0 @ 0x300; long r1 @ 0x304; unsigned char done @ 0x5f0;\n"
                "template <class T> T flipped(T x) { T y; y = x; y = ~y; return y; }\n"
                "void main(void) {\n"
                "  unsigned char c; long l;\n"
                "  c = 0x5A; l = 70000;\n"
                "  r0 = flipped(c); r1 = flipped(l);\n"
                "  done = 1;\n"
                "  while (1) {}\n"
                "}\n",
                level);
    ASSERT_EQ(compiled.code, 0) << compiled.output;
    SGpsimUnit unit;
    std::string error;
    ASSERT_TRUE(UnitFromObjectFile(folder + "/t.obj", &unit, &error)) << error;
    // main and the two instances.
    EXPECT_EQ(unit.functions.size(), 3u);
    std::vector<unsigned> addresses = {0x300, 0x304, 0x305, 0x306, 0x307, 0x5F0};
    SGpsimUnitRun run = RunUnitInGpsim(folder, unit, addresses, 100000);
    ASSERT_TRUE(run.ok) << run.error;
    EXPECT_EQ(run.memory[0x5F0], 1u) << run.source;
    EXPECT_EQ(run.memory[0x300], 0xA5u) << level;
    const uint32_t flipped = ~uint32_t{70000};
    for (unsigned i = 0; i < 4; ++i)
      EXPECT_EQ(run.memory[0x304 + i], (flipped >> (8 * i)) & 0xFF) << level << " byte " << i;
  }
}

// The instances twice<unsigned char> and twice<int> of one unit, and another
// unit's twice<int>, linked by lintrel_picmicro: the records name each
// instance with its arguments and mark it, so the linker keeps the two of
// one unit apart and drops the second unit's copy, whose caller then calls
// the first unit's. The program gives the host's bytes in gpsim, and the
// linker's assembly text, instance names included, reads back in gpasm.
TEST(TemplateInstances, InstancesOfTwoUnitsAreLinkedOnceAndRunInGpsim) {
  const std::string bin = TARVIX_BIN_DIR;
  const char* const kTemplate = "template <class T> T twice(T x) { T y; y = x + x; return y; }\n";
  const std::string host_folder = oracle::FreshFolder(TARVIX_TEST_TMP, "instances_host");
  platform::WriteFileAtomically(
      host_folder + "/host.c",
      "#include <stdio.h>\n#include <stdint.h>\n"
      "static uint8_t twice_c(uint8_t x) { uint8_t y; y = x + x; return y; }\n"
      "static int16_t twice_i(int16_t x) { int16_t y; y = x + x; return y; }\n"
      "int main(void) {\n"
      "  uint8_t c = 0x71; int16_t i = 20000, v = -300, w;\n"
      "  uint8_t rc = twice_c(c); int16_t ri = twice_i(i); w = twice_i(v);\n"
      "  printf(\"%u %u %u %u %u\", rc, ri & 0xFF, (ri >> 8) & 0xFF, w & 0xFF, (w >> 8) & 0xFF);\n"
      "  return 0;\n}\n");
  std::string error;
  const std::vector<unsigned> expected =
      oracle::HostNumbers(host_folder, {"/usr/bin/cc", "-std=c99", "-o", "host", "host.c"}, &error);
  ASSERT_EQ(expected.size(), 5u) << error;
  for (const char* level : {"-O0", "-O2"}) {
    const std::string folder =
        oracle::FreshFolder(TARVIX_TEST_TMP, std::string("instances_linked") + level);
    platform::WriteFileAtomically(
        folder + "/main.c",
        std::string("unsigned char rc @ 0x300; int ri @ 0x302; int rj @ 0x304;\n"
                    "unsigned char done @ 0x5f0;\n") +
            kTemplate +
            "int other(int v);\n"
            "void main(void) {\n"
            "  unsigned char c; int i;\n"
            "  c = 0x71; i = 20000;\n"
            "  rc = twice(c); ri = twice(i); rj = other(-300);\n"
            "  done = 1;\n"
            "  while (1) {}\n"
            "}\n");
    platform::WriteFileAtomically(folder + "/other.c",
                                  std::string(kTemplate) +
                                      "int other(int v) { int w; w = twice(v); return w; }\n");
    for (const char* unit : {"main.c", "other.c"}) {
      const oracle::ToolRun compiled =
          oracle::RunIn(folder, {bin + "/halcyra_pic18", "-t", "PIC18F452", level, unit});
      ASSERT_EQ(compiled.code, 0) << unit << level << compiled.output;
    }
    const oracle::ToolRun linked =
        oracle::LinkProgram(bin, folder, {"main.obj", "other.obj"}, "PIC18F452", {"-v"});
    ASSERT_EQ(linked.code, 0) << level << linked.output;
    const std::string dropped =
        "Message: Template function: 'twice^twice<int>' - duplicate eliminated!\n";
    const size_t at = linked.output.find(dropped);
    EXPECT_NE(at, std::string::npos) << level << linked.output;
    EXPECT_EQ(linked.output.find(dropped, at + 1), std::string::npos) << level << linked.output;
    EXPECT_EQ(linked.output.find("twice<unsigned char>' - duplicate"), std::string::npos)
        << linked.output;
    EXPECT_NE(linked.output.find(" twice^twice<unsigned char>(unsigned char)\n"), std::string::npos)
        << linked.output;
    oracle::SimulationResult run = oracle::Simulate(folder + "/main.hex", "p18f452", 200000,
                                                    {0x5F0, 0x300, 0x302, 0x303, 0x304, 0x305});
    ASSERT_TRUE(run.ok) << level << run.error;
    EXPECT_EQ(run.memory[0x5F0], 1u) << level << ": the program did not finish";
    const std::vector<unsigned> got = {run.memory[0x300], run.memory[0x302], run.memory[0x303],
                                       run.memory[0x304], run.memory[0x305]};
    EXPECT_EQ(got, expected) << level;
    // gpasm names its device headers in lower case.
    std::string source = oracle::ReadText(folder + "/main.asm");
    const std::string include = "\tinclude \"P18F452.inc\"";
    ASSERT_NE(source.find(include), std::string::npos) << source;
    source.replace(source.find(include), include.size(), "\tinclude \"p18f452.inc\"");
    const oracle::ToolResult assembled = oracle::Assemble(folder, "reasm", "p18f452", source);
    EXPECT_TRUE(assembled.ok) << level << assembled.error << assembled.output;
  }
}

}  // namespace
}  // namespace halcyra
}  // namespace tarvix
