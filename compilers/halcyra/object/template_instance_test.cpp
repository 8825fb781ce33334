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

}  // namespace
}  // namespace halcyra
}  // namespace tarvix
