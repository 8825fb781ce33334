// The signal generator's frequency as the program sees it: an Ardix program
// counts the level changes of RB0 on port C while the plug-in, driven at
// every clock tick as the host drives it, puts a square wave on RB0. At
// 1 kHz a step of the signal lasts one tick, so a host that clocked the
// plug-in less often would slow the wave down.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "messages.h"
#include "peripheral_host.h"
#include "simulator_backend.h"
#include "support/gputils_oracle.h"
#include "support/tool_run.h"

namespace {

namespace oracle = tarvix::oracle;

const std::string kBin = std::string(TARVIX_BIN_DIR) + "/";

const char kCountingProgram[] =
    "#include <system.h>\n"
    "void main(void)\n"
    "{\n"
    "    unsigned char last;\n"
    "    unsigned char now;\n"
    "    unsigned char edges = 0;\n"
    "    LATC = 0;\n"
    "    TRISC = 0;\n"
    "    last = PORTB & 1;\n"
    "    while (1) {\n"
    "        asm clrwdt\n"
    "        now = PORTB & 1;\n"
    "        if (now != last) {\n"
    "            last = now;\n"
    "            edges++;\n"
    "            LATC = edges;\n"
    "        }\n"
    "    }\n"
    "}\n";

// The settings text: amplitude, offset, frequency in tenths of a hertz,
// type (2: square) and pin, with its NUL.
std::string Settings(int tenths_of_hertz) {
  std::string text = "5000 2500 " + std::to_string(tenths_of_hertz) + " 2 RB0 ";
  return std::string(text.c_str(), text.size() + 1);
}

}  // namespace

struct Wave {
  int tenths_of_hertz;
  unsigned long cycles;  // a run that ends between two edges
};

class WavemakerClockTest : public ::testing::TestWithParam<Wave> {};

TEST_P(WavemakerClockTest, TheProgramSeesTheFrequencySetInTheWindow) {
  const Wave& c = GetParam();
  std::string dir = oracle::FreshFolder(std::string(TARVIX_TEST_TMP) + "/wavemaker_clock_test",
                                        std::to_string(c.tenths_of_hertz));
  ASSERT_TRUE(tarvix::platform::WriteFileAtomically(dir + "/main.c", kCountingProgram));
  oracle::ToolRun compiled = oracle::RunIn(dir, {kBin + "ardix++_pic18", "-t", "PIC18F452", "main.c"});
  ASSERT_EQ(0, compiled.code) << compiled.output;
  oracle::ToolRun linked = oracle::LinkProgram(kBin, dir, {"main.obj"}, "PIC18F452");
  ASSERT_EQ(0, linked.code) << linked.output;

  std::string error;
  plughost::SimulatorBackend simulator;
  ASSERT_TRUE(simulator.Open(kBin, "pic18f452", "", &error)) << error;
  ASSERT_TRUE(simulator.LoadHex(dir + "/main.hex", &error)) << error;
  ASSERT_TRUE(simulator.PowerOnReset(&error)) << error;
  plughost::PeripheralHost host(&simulator);
  ASSERT_TRUE(host.Load(kBin + "libwavemaker.so", &error)) << error;
  ASSERT_TRUE(host.Create());
  ASSERT_TRUE(host.LoadSettings(Settings(c.tenths_of_hertz)));
  ASSERT_TRUE(host.Start());
  ASSERT_TRUE(
      simulator.Run(c.cycles, [&](int ticks) { host.Clock(ticks); }, [] { uilayer::PumpUntilIdle(); }, &error))
      << error;
  host.Stop();
  // Four ticks a cycle; the first edge comes long after the program has
  // read the starting level.
  const int half_period = static_cast<int>(host.clock_rate() / (c.tenths_of_hertz / 10.0)) / 2;
  const int expected = static_cast<int>(4 * c.cycles / static_cast<unsigned long>(half_period));
  EXPECT_EQ(200, expected);
  EXPECT_EQ(expected, simulator.GetRegister(simulator.RegisterHandle("LATC")));
  host.Free();
}

INSTANTIATE_TEST_SUITE_P(Frequencies, WavemakerClockTest,
                         ::testing::Values(Wave{10000, 100250},   // 1 kHz: a tick a step
                                           Wave{20000, 50100},    // 2 kHz
                                           Wave{1000, 1002500}),  // 100 Hz: eight ticks a step
                         [](const ::testing::TestParamInfo<Wave>& info) {
                           return std::to_string(info.param.tenths_of_hertz / 10) + "Hz";
                         });
