// The LCD controller on the simulator: a gpasm-built PIC18F452 program
// written from the public character-module datasheet (power-up waits,
// 4-bit interface, busy-flag polling) prints "Hello".
#include <gtest/gtest.h>

#include "hello_program.h"
#include "lcd_controller.h"
#include "messages.h"
#include "peripheral_host.h"
#include "simulator_backend.h"
#include "support/gputils_oracle.h"

namespace {

using lcd_test::kHelloProgram;

const char* const kPins[lcd::kPinCount] = {"RB0", "RB1", "RB2", "RB3", "RB4", "RB5",
                                           "RB6", "RB7", "RD0", "RD1", "RD2"};

}  // namespace

TEST(LcdControllerSimTest, DatasheetProgramPrintsHello) {
  namespace oracle = tarvix::oracle;
  std::string dir = oracle::FreshFolder(std::string(TARVIX_TEST_TMP) + "/lcd_controller_sim_test", "hello");
  oracle::ToolResult built = oracle::Assemble(dir, "prog", "p18f452", kHelloProgram);
  ASSERT_TRUE(built.ok) << built.error << built.output;

  std::string error;
  plughost::SimulatorBackend simulator;
  ASSERT_TRUE(simulator.Open(std::string(TARVIX_BIN_DIR) + "/", "pic18f452", "", &error)) << error;
  ASSERT_TRUE(simulator.LoadHex(dir + "/prog.hex", &error)) << error;
  ASSERT_TRUE(simulator.PowerOnReset(&error)) << error;
  plughost::PeripheralHost host(&simulator);
  peripherals::PluginServices services;
  ASSERT_TRUE(peripherals::BindServices(&plughost::PeripheralHost::Lookup, &services));
  lcd::CLcdController controller(&services, nullptr);
  for (int i = 0; i < lcd::kPinCount; ++i) controller.SetPinName(i, kPins[i]);
  controller.SetRows(2);
  controller.SetColumns(16);
  controller.SetClockRate(4000000);
  controller.ConnectPins();
  ASSERT_TRUE(simulator.Run(60000, [&](int ticks) { controller.OnClock(ticks); }, [] { uilayer::PumpUntilIdle(); },
                            &error))
      << error;
  controller.DisconnectPins();
  char text[32];
  ASSERT_EQ(32, controller.GetDisplayText(text, 32));
  EXPECT_EQ("Hello" + std::string(27, ' '), std::string(text, 32));
  EXPECT_EQ(0, controller.registers().eight_bit);
  EXPECT_EQ(5, controller.registers().address_counter);
}
