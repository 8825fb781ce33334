// The signal source on the simulator: a 100.0 Hz square wave on RB0 of a
// PIC18F452 whose gpasm-built program counts the level changes it sees and
// shows the count on port C.
#include <gtest/gtest.h>

#include "messages.h"
#include "peripheral_host.h"
#include "signal_source.h"
#include "simulator_backend.h"
#include "support/gputils_oracle.h"

namespace {

const char kCountingProgram[] =
    "  #include <p18f452.inc>\n"
    "  org 0\n"
    "  clrf LATC, ACCESS\n"
    "  clrf TRISC, ACCESS\n"
    "  clrf 0x20, ACCESS\n"
    "  movf PORTB, W, ACCESS\n"
    "  andlw 1\n"
    "  movwf 0x22, ACCESS\n"
    "loop:\n"
    "  movf PORTB, W, ACCESS\n"
    "  andlw 1\n"
    "  xorwf 0x22, W, ACCESS\n"
    "  bz loop\n"
    "  xorwf 0x22, F, ACCESS\n"
    "  incf 0x20, F, ACCESS\n"
    "  movff 0x20, LATC\n"
    "  bra loop\n"
    "  end\n";

}  // namespace

TEST(SignalSourceSimTest, ProgramCountsTheEdgesOfTheSquareWave) {
  namespace oracle = tarvix::oracle;
  std::string dir = oracle::FreshFolder(std::string(TARVIX_TEST_TMP) + "/signal_source_sim_test", "square");
  oracle::ToolResult built = oracle::Assemble(dir, "prog", "p18f452", kCountingProgram);
  ASSERT_TRUE(built.ok) << built.error << built.output;

  std::string error;
  plughost::SimulatorBackend simulator;
  ASSERT_TRUE(simulator.Open(std::string(TARVIX_BIN_DIR) + "/", "pic18f452", "", &error)) << error;
  ASSERT_TRUE(simulator.LoadHex(dir + "/prog.hex", &error)) << error;
  ASSERT_TRUE(simulator.PowerOnReset(&error)) << error;
  plughost::PeripheralHost host(&simulator);
  peripherals::PluginServices services;
  ASSERT_TRUE(peripherals::BindServices(&plughost::PeripheralHost::Lookup, &services));
  wavemaker::CSignalSource source(&services, nullptr);
  source.SetClockRate(4000000);
  source.SetType(wavemaker::kSquare);
  source.SetAmplitude(5000);
  source.SetOffset(2500);
  source.SetFrequency(1000);
  source.SetPin("RB0");
  // Half periods of 20,000 ticks, four ticks a cycle: the run ends well
  // between two edges.
  const unsigned long cycles = 102500;
  ASSERT_TRUE(simulator.Run(cycles, [&](int ticks) { source.OnClock(ticks); }, [] { uilayer::PumpUntilIdle(); },
                            &error))
      << error;
  source.Release();
  int port_c = simulator.RegisterHandle("portC");
  ASSERT_NE(0, port_c);
  int expected = static_cast<int>(4 * cycles / static_cast<unsigned long>(source.period() / 2));
  EXPECT_EQ(20, expected);
  EXPECT_EQ(expected, simulator.GetRegister(port_c));
}
