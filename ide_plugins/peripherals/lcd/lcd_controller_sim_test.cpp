// The LCD controller on the simulator: a gpasm-built PIC18F452 program
// written from the public character-module datasheet (power-up waits,
// 4-bit interface, busy-flag polling) prints "Hello".
#include <gtest/gtest.h>

#include "lcd_controller.h"
#include "messages.h"
#include "peripheral_host.h"
#include "simulator_backend.h"
#include "support/gputils_oracle.h"

namespace {

// RB4..RB7 carry D4..D7; RD0 is RS, RD1 R/W, RD2 E. One cycle a
// microsecond at 4 MHz.
const char kHelloProgram[] =
    "  #include <p18f452.inc>\n"
    "  cblock 0x20\n"
    "    outer, inner, byte, status\n"
    "  endc\n"
    "  org 0\n"
    "  clrf LATD, ACCESS\n"
    "  clrf TRISD, ACCESS\n"
    "  clrf LATB, ACCESS\n"
    "  clrf TRISB, ACCESS\n"
    "  movlw d'20'\n"          // 15 ms after power-up
    "  call wait\n"
    "  movlw 0x30\n"
    "  call strobe\n"
    "  movlw d'6'\n"           // at least 4.1 ms
    "  call wait\n"
    "  movlw 0x30\n"
    "  call strobe\n"
    "  movlw d'1'\n"           // at least 100 us
    "  call wait\n"
    "  movlw 0x30\n"
    "  call strobe\n"
    "  movlw d'1'\n"
    "  call wait\n"
    "  movlw 0x20\n"           // 4-bit interface
    "  call strobe\n"
    "  movlw 0x28\n"
    "  call command\n"
    "  movlw 0x0C\n"
    "  call command\n"
    "  movlw 0x01\n"
    "  call command\n"
    "  movlw 0x06\n"
    "  call command\n"
    "  movlw 'H'\n"
    "  call character\n"
    "  movlw 'e'\n"
    "  call character\n"
    "  movlw 'l'\n"
    "  call character\n"
    "  movlw 'l'\n"
    "  call character\n"
    "  movlw 'o'\n"
    "  call character\n"
    "done:\n"
    "  bra done\n"
    // W x 750 us.
    "wait:\n"
    "  movwf outer, ACCESS\n"
    "wait_outer:\n"
    "  movlw d'250'\n"
    "  movwf inner, ACCESS\n"
    "wait_inner:\n"
    "  decfsz inner, F, ACCESS\n"
    "  bra wait_inner\n"
    "  decfsz outer, F, ACCESS\n"
    "  bra wait_outer\n"
    "  return\n"
    // W's high half on D7..D4, latched on the falling edge of E.
    "strobe:\n"
    "  andlw 0xF0\n"
    "  movwf LATB, ACCESS\n"
    "  bsf LATD, 2, ACCESS\n"
    "  nop\n"
    "  bcf LATD, 2, ACCESS\n"
    "  return\n"
    "command:\n"
    "  movwf byte, ACCESS\n"
    "  call busy\n"
    "  bcf LATD, 0, ACCESS\n"
    "  bra send\n"
    "character:\n"
    "  movwf byte, ACCESS\n"
    "  call busy\n"
    "  bsf LATD, 0, ACCESS\n"
    "send:\n"
    "  movf byte, W, ACCESS\n"
    "  call strobe\n"
    "  swapf byte, W, ACCESS\n"
    "  call strobe\n"
    "  return\n"
    // Reads the status in two halves until the busy flag clears.
    "busy:\n"
    "  movlw 0xF0\n"
    "  movwf TRISB, ACCESS\n"
    "  bcf LATD, 0, ACCESS\n"
    "  bsf LATD, 1, ACCESS\n"
    "busy_again:\n"
    "  bsf LATD, 2, ACCESS\n"
    "  nop\n"
    "  movf PORTB, W, ACCESS\n"
    "  movwf status, ACCESS\n"
    "  bcf LATD, 2, ACCESS\n"
    "  bsf LATD, 2, ACCESS\n"
    "  nop\n"
    "  bcf LATD, 2, ACCESS\n"
    "  btfsc status, 7, ACCESS\n"
    "  bra busy_again\n"
    "  bcf LATD, 1, ACCESS\n"
    "  clrf TRISB, ACCESS\n"
    "  return\n"
    "  end\n";

// Indexed by PinIndex: D0 to D7, then RS, R/W and E, so the order must match that enum. RB0 to RB3
// are wired although the program uses a 4-bit interface. They stay outputs at 0, because strobe
// masks W with 0xF0 and the busy loop sets TRISB to 0xF0.
const char* const kPins[lcd::kPinCount] = {"RB0", "RB1", "RB2", "RB3", "RB4", "RB5",
                                           "RB6", "RB7", "RD0", "RD1", "RD2"};

}  // namespace

// Runs the assembled program against the controller through the real host services, with no
// window, then checks both the visible text and the registers behind it. The setup steps use
// ASSERT, since each later step needs the one before it.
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
  // The order of these declarations matters: the controller keeps a pointer to the services, and
  // locals are destroyed in reverse, so the controller goes before the services, the host and the
  // simulator.
  plughost::PeripheralHost host(&simulator);
  peripherals::PluginServices services;
  ASSERT_TRUE(peripherals::BindServices(&plughost::PeripheralHost::Lookup, &services));
  // No view exists here, so the refresh callback is empty.
  lcd::CLcdController controller(&services, nullptr);
  for (int i = 0; i < lcd::kPinCount; ++i) controller.SetPinName(i, kPins[i]);
  controller.SetRows(2);
  controller.SetColumns(16);
  // Busy times are counted in ticks of this rate: a clear of 1640 us lasts 6560 ticks at 4,000,000
  // a second. A different rate here would put the busy flag out of step with the program's own
  // clock.
  controller.SetClockRate(4000000);
  controller.ConnectPins();
  // The waits alone take (20 + 6 + 1 + 1) x 750 us = 21 ms before the 0x28 command, and the busy
  // polls come on top. The program ends in an endless loop, so a longer run leaves the text as it
  // is.
  ASSERT_TRUE(simulator.Run(60000, [&](int ticks) { controller.OnClock(ticks); }, [] { uilayer::PumpUntilIdle(); },
                            &error))
      << error;
  controller.DisconnectPins();
  char text[32];
  // Two rows of 16 fill the buffer exactly, with no room for a terminator, so the string below is
  // built with an explicit length.
  ASSERT_EQ(32, controller.GetDisplayText(text, 32));
  // Row 0 supplies "Hello" and 11 spaces, row 1 another 16, which makes the 27.
  EXPECT_EQ("Hello" + std::string(27, ' '), std::string(text, 32));
  // Shows that the lone 0x20 strobe was taken as the switch to 4-bit mode.
  EXPECT_EQ(0, controller.registers().eight_bit);
  // The clear command sets the counter to 0, and entry mode 0x06 moves it forward once for each of
  // the five characters.
  EXPECT_EQ(5, controller.registers().address_counter);
}
