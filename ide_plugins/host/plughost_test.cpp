// plughost on real device data: a gpasm-built PIC18F452 program toggles RB0
// in libemulon16.so; the test peripheral sees as many edges as the loop
// counter that gpsim reads after as many cycles, and a clock call a tick.
#include <gtest/gtest.h>

#include "platform/platform.h"
#include "simulator_backend.h"
#include "support/gputils_oracle.h"
#include "support/tool_run.h"

using namespace tarvix;

namespace {

// Four set-up cycles, then six a pass: clrwdt, btg, infsnz, incf (or the
// skip's second cycle), bra (two).
const char kToggleProgram[] =
    "  #include <p18f452.inc>\n"
    "  org 0\n"
    "  clrf TRISB, ACCESS\n"
    "  clrf LATB, ACCESS\n"
    "  clrf 0x20, ACCESS\n"
    "  clrf 0x21, ACCESS\n"
    "loop:\n"
    "  clrwdt\n"
    "  btg LATB, 0, ACCESS\n"
    "  infsnz 0x20, F, ACCESS\n"
    "  incf 0x21, F, ACCESS\n"
    "  bra loop\n"
    "  end\n";

std::string Folder(const std::string& name) {
  return oracle::FreshFolder(std::string(TARVIX_TEST_TMP) + "/plughost_test", name);
}

}  // namespace

// The simulator stops between instructions: a limit that falls in the
// first cycle of the loop's two-cycle bra ends after its second, and the
// cycles reported are the cycles run, each with a clock call at each of
// its four ticks.
TEST(PlughostTest, PeripheralSeesEveryEdgeGpsimCounts) {
  std::string dir = Folder("toggle");
  oracle::ToolResult built = oracle::Assemble(dir, "prog", "p18f452", kToggleProgram);
  ASSERT_TRUE(built.ok) << built.error << built.output;
  struct Case {
    unsigned long limit;
    unsigned long run;
  } cases[] = {
      // Ours count the cycle that fills the pipeline after reset: this
      // limit ends on the incf, well away from the toggle and the count.
      {4 + 6 * 1000 + 5, 4 + 6 * 1000 + 5},
      {4 + 6 * 1000 + 6, 4 + 6 * 1000 + 7},  // in the bra
  };
  for (const Case& c : cases) {
    oracle::SimulationResult gpsim = oracle::Simulate(dir + "/prog.hex", "p18f452", c.limit, {0x20, 0x21});
    ASSERT_TRUE(gpsim.ok) << gpsim.error;
    unsigned toggles = gpsim.memory[0x20] | (gpsim.memory[0x21] << 8);
    ASSERT_GT(toggles, 900u);

    oracle::ToolRun run = oracle::RunIn(dir, {std::string(TARVIX_BIN_DIR) + "/plughost", "-t", "pic18f452", "-p",
                                              "plgtest", "-c", std::to_string(c.limit), dir + "/prog.hex"});
    ASSERT_EQ(0, run.code) << run.output;
    EXPECT_NE(std::string::npos, run.output.find("cycles " + std::to_string(c.run) + "\n")) << run.output;
    EXPECT_NE(std::string::npos, run.output.find("RB0 edges " + std::to_string(toggles) + "\n")) << run.output;
    EXPECT_NE(std::string::npos, run.output.find("clocks " + std::to_string(4 * c.run) + " gaps 0\n")) << run.output;
  }
}

TEST(PlughostTest, BadInputIsRefusedWithAMessage) {
  std::string dir = Folder("bad");
  oracle::ToolResult built = oracle::Assemble(dir, "prog", "p18f452", kToggleProgram);
  ASSERT_TRUE(built.ok) << built.error;
  std::string plughost = std::string(TARVIX_BIN_DIR) + "/plughost";
  std::string hex = dir + "/prog.hex";
  platform::WriteFileAtomically(dir + "/short.rec", "RB0");
  struct Case {
    std::vector<std::string> argv;
    const char* message;
  } cases[] = {
      {{plughost, "-t", "pic18f452", hex}, "usage: plughost"},
      {{plughost, "-t", "nosuchchip", "-p", "plgtest", hex}, "unknown device"},
      {{plughost, "-t", "pic18f452", "-p", "nosuchplugin", hex}, "libnosuchplugin.so"},
      {{plughost, "-t", "pic18f452", "-p", "plgtest", dir + "/none.hex"}, "cannot read"},
      {{plughost, "-t", "pic18f452", "-p", "plgtest", "-s", dir + "/short.rec", hex}, "refused the record"},
      {{plughost, "-t", "pic18f452", "-p", "plgtest", "-c", "x", hex}, "bad cycle count"},
  };
  for (const auto& c : cases) {
    oracle::ToolRun run = oracle::RunIn(dir, c.argv);
    EXPECT_EQ(2, run.code) << run.output;
    EXPECT_NE(std::string::npos, run.output.find(c.message)) << run.output;
  }
}

TEST(SimulatorBackendTest, NamesResolveWholeAndWithoutRegardToCase) {
  plughost::SimulatorBackend simulator;
  std::string error;
  ASSERT_TRUE(simulator.Open(std::string(TARVIX_BIN_DIR) + "/", "PIC18F452", "", &error)) << error;
  struct Case {
    const char* name;
    const char* pin;
  } pins[] = {{"RB0", "RB0"}, {"int0", "RB0"}, {"rc3", "RC3"}, {"SCL", "RC3"}, {"VDD", "VDD"},
              {"0", ""},      {"A0", ""},      {"B0", ""},    {"RB", ""},    {"", ""}};
  for (const auto& c : pins) EXPECT_EQ(c.pin, simulator.ResolvePin(c.name)) << c.name;
  EXPECT_EQ(0, simulator.MakeConnection("A0"));
  int connection = simulator.MakeConnection("rb0");
  EXPECT_NE(0, connection);
  simulator.ReleaseConnection(connection);
  EXPECT_EQ(0xF81 + 1, simulator.RegisterHandle("portb"));
  EXPECT_EQ(0xF93 + 1, simulator.RegisterHandle("TRISB"));
  EXPECT_EQ(0, simulator.RegisterHandle("portz"));
  int pc = simulator.RegisterHandle("PC");
  ASSERT_NE(0, pc);
  simulator.SetRegister(pc, 0x40);
  EXPECT_EQ(0x40, simulator.GetRegister(pc));
  simulator.SetRegister(simulator.RegisterHandle("TRISB"), 0x5A);
  EXPECT_EQ(0x5A, simulator.GetRegister(simulator.RegisterHandle("trisb")));
}
