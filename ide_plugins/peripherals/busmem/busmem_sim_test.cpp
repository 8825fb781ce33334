// The I2C EEPROM on the simulator: a gpasm-built PIC18F452 program, a
// bit-banged bus master on RC0 (SCL) and RC1 (SDA), writes 0x3C to word 5,
// then reads word 5 back at random and keeps the byte and every acknowledge
// bit in RAM. With a stop and a start before the read, gpsim with its own
// serial EEPROM module (two address bytes) and a pull-up on SDA is the
// judge: the RAM bytes must be the same. gpsim's module does not answer a
// device address after a repeated start, so with one the judge is what the
// program stores when every byte is acknowledged and the read returns what
// was written.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "busmem_settings.h"
#include "controls/grid_ctrl.h"
#include "controls/list_box.h"
#include "messages.h"
#include "peripheral_host.h"
#include "platform/platform.h"
#include "simulator_backend.h"
#include "support/gputils_oracle.h"
#include "support/tool_run.h"

namespace {

// RAM 0x20: the byte read; 0x21..0x28: the acknowledge bits (0: acknowledged)
// of A0 00 05 3C, then A0 00 05, then A1; 0x29: set when done.
const char kProgram[] =
    "  #include <p18f452.inc>\n"
    "  cblock 0x20\n"
    "    result, ack0, ack1, ack2, ack3, ack4, ack5, ack6, ack7, done_flag\n"
    "    byte, count, ackbit, outer, inner\n"
    "  endc\n"
    "  org 0\n"
    "  clrf done_flag, ACCESS\n"
    "  movlw 0x03\n"
    "  movwf LATC, ACCESS\n"
    "  movlw 0xFC\n"
    "  movwf TRISC, ACCESS\n"
    "  clrwdt\n"
    "  call i2c_start\n"
    "  movlw 0xA0\n"
    "  call i2c_write\n"
    "  movff ackbit, ack0\n"
    "  movlw 0x00\n"
    "  call i2c_write\n"
    "  movff ackbit, ack1\n"
    "  movlw 0x05\n"
    "  call i2c_write\n"
    "  movff ackbit, ack2\n"
    "  movlw 0x3C\n"
    "  call i2c_write\n"
    "  movff ackbit, ack3\n"
    "  call i2c_stop\n"
    "  call wait\n"
    "  call i2c_start\n"
    "  movlw 0xA0\n"
    "  call i2c_write\n"
    "  movff ackbit, ack4\n"
    "  movlw 0x00\n"
    "  call i2c_write\n"
    "  movff ackbit, ack5\n"
    "  movlw 0x05\n"
    "  call i2c_write\n"
    "  movff ackbit, ack6\n"
    "RESTART"
    "  movlw 0xA1\n"
    "  call i2c_write\n"
    "  movff ackbit, ack7\n"
    "  call i2c_read\n"
    "  movff byte, result\n"
    "  call i2c_stop\n"
    "  setf done_flag, ACCESS\n"
    "done:\n"
    "  clrwdt\n"
    "  bra done\n"
    "; SDA driven high, SCL high, SDA low, SCL low: a start (or repeated start).\n"
    "i2c_start:\n"
    "  bsf LATC, 1, ACCESS\n"
    "  bcf TRISC, 1, ACCESS\n"
    "  bsf LATC, 0, ACCESS\n"
    "  nop\n"
    "  bcf LATC, 1, ACCESS\n"
    "  nop\n"
    "  bcf LATC, 0, ACCESS\n"
    "  return\n"
    "; SDA low, SCL high, SDA high.\n"
    "i2c_stop:\n"
    "  bcf LATC, 1, ACCESS\n"
    "  bcf TRISC, 1, ACCESS\n"
    "  bsf LATC, 0, ACCESS\n"
    "  nop\n"
    "  bsf LATC, 1, ACCESS\n"
    "  nop\n"
    "  return\n"
    "; W out, most significant bit first; the slave's acknowledge (0) in ackbit.\n"
    "i2c_write:\n"
    "  movwf byte, ACCESS\n"
    "  movlw 8\n"
    "  movwf count, ACCESS\n"
    "  bcf TRISC, 1, ACCESS\n"
    "write_bit:\n"
    "  btfss byte, 7, ACCESS\n"
    "  bcf LATC, 1, ACCESS\n"
    "  btfsc byte, 7, ACCESS\n"
    "  bsf LATC, 1, ACCESS\n"
    "  bsf LATC, 0, ACCESS\n"
    "  nop\n"
    "  bcf LATC, 0, ACCESS\n"
    "  rlncf byte, F, ACCESS\n"
    "  decfsz count, F, ACCESS\n"
    "  bra write_bit\n"
    "  bsf TRISC, 1, ACCESS\n"
    "  nop\n"
    "  bsf LATC, 0, ACCESS\n"
    "  nop\n"
    "  clrf ackbit, ACCESS\n"
    "  btfsc PORTC, 1, ACCESS\n"
    "  incf ackbit, F, ACCESS\n"
    "  bcf LATC, 0, ACCESS\n"
    "  return\n"
    "; Eight bits in, then no acknowledge (SDA left released) on the ninth clock.\n"
    "i2c_read:\n"
    "  bsf TRISC, 1, ACCESS\n"
    "  movlw 8\n"
    "  movwf count, ACCESS\n"
    "  clrf byte, ACCESS\n"
    "read_bit:\n"
    "  nop\n"
    "  bsf LATC, 0, ACCESS\n"
    "  nop\n"
    "  bcf STATUS, C, ACCESS\n"
    "  btfsc PORTC, 1, ACCESS\n"
    "  bsf STATUS, C, ACCESS\n"
    "  rlcf byte, F, ACCESS\n"
    "  bcf LATC, 0, ACCESS\n"
    "  decfsz count, F, ACCESS\n"
    "  bra read_bit\n"
    "  nop\n"
    "  bsf LATC, 0, ACCESS\n"
    "  nop\n"
    "  bcf LATC, 0, ACCESS\n"
    "  return\n"
    "; About 40000 cycles: longer than the memory's write cycle.\n"
    "wait:\n"
    "  movlw d'52'\n"
    "  movwf outer, ACCESS\n"
    "wait_outer:\n"
    "  clrwdt\n"
    "  clrf inner, ACCESS\n"
    "wait_inner:\n"
    "  decfsz inner, F, ACCESS\n"
    "  bra wait_inner\n"
    "  decfsz outer, F, ACCESS\n"
    "  bra wait_outer\n"
    "  return\n"
    "  end\n";

const unsigned kFirst = 0x20, kLast = 0x29;
const unsigned long kCycles = 60000;

const char kGpsimSetup[] =
    "module library libgpsim_modules\n"
    "module load e24xx256 ee\n"
    "module load pullup pu\n"
    "pu.resistance = 10000.0\n"
    "node sda\n"
    "attach sda portc1 ee.SDA pu.pin\n"
    "node scl\n"
    "attach scl portc0 ee.SCL\n";

busmem::Settings Logging() {
  busmem::Settings settings;
  settings.logging = 1;
  return settings;
}

std::string Program(const char* restart) {
  std::string program = kProgram;
  program.replace(program.find("RESTART"), 7, restart);
  return program;
}

void FindLogLines(HWND window, std::vector<std::string>* lines) {
  for (HWND child : uilayer::ChildWindows(window)) {
    if (GetDlgCtrlID(child) == 2059) {
      auto* list = static_cast<CListBox*>(CWnd::FromHandle(child));
      for (int i = 0; i < list->GetCount(); ++i) {
        CString text;
        list->GetText(i, text);
        lines->push_back(text.str());
      }
    }
    FindLogLines(child, lines);
  }
}

// The RAM bytes after a run on our simulator with busmem attached, logging
// on; the cell of word 5 in `cell`, the log window's lines in `log`.
bool RunWithBusmem(const std::string& hex, std::map<unsigned, unsigned>* ram, std::string* cell,
                   std::vector<std::string>* log, std::string* error) {
  plughost::SimulatorBackend simulator;
  if (!simulator.Open(std::string(TARVIX_BIN_DIR) + "/", "pic18f452", "", error) || !simulator.LoadHex(hex, error) ||
      !simulator.PowerOnReset(error))
    return false;
  // The bus's pull-up, weak against the memory's 10 kohm acknowledge.
  int pull_up = simulator.MakeConnection("RC1");
  simulator.SetConnectionR(pull_up, 100000);
  simulator.SetConnectionV(pull_up, 5000);
  plughost::PeripheralHost host(&simulator);
  if (!host.Load(std::string(TARVIX_BIN_DIR) + "/libbusmem.so", error) || !host.Create() ||
      !host.LoadSettings(busmem::EncodeSettings(Logging())) || !host.Start()) {
    *error += " (the plug-in did not start)";
    return false;
  }
  bool ran = simulator.Run(
      kCycles, [&](int ticks) { host.Clock(ticks); }, [] { uilayer::PumpUntilIdle(); }, error);
  host.Stop();
  uilayer::PumpUntilIdle();
  // A register handle is the data address plus one.
  for (unsigned a = kFirst; a <= kLast; ++a)
    (*ram)[a] = static_cast<unsigned>(simulator.GetRegister(static_cast<int>(a) + 1));
  for (HWND child : uilayer::ChildWindows(host.plugin_window()))
    if (CGridCtrl* grid = CGridCtrl::FromWindow(child)) *cell = grid->GetItemText(0, 6).str();
  FindLogLines(host.plugin_window(), log);
  host.Free();
  return ran;
}

}  // namespace

TEST(BusmemSimTest, ProgramReadsBackWhatItWrote) {
  namespace oracle = tarvix::oracle;
  struct Case {
    const char* name;
    const char* restart;
    bool gpsim_judges;
  } cases[] = {
      {"stop_start", "  call i2c_stop\n  call i2c_start\n", true},
      {"repeated_start", "  call i2c_start\n", false},
  };
  for (const auto& c : cases) {
    std::string dir = oracle::FreshFolder(std::string(TARVIX_TEST_TMP) + "/busmem_sim_test", c.name);
    oracle::ToolResult built = oracle::Assemble(dir, "prog", "p18f452", Program(c.restart));
    ASSERT_TRUE(built.ok) << built.error << built.output;
    std::map<unsigned, unsigned> want;
    for (unsigned a = kFirst; a <= kLast; ++a) want[a] = 0;
    want[kFirst] = 0x3C;
    want[kLast] = 0xFF;
    if (c.gpsim_judges) {
      std::vector<unsigned> addresses;
      for (unsigned a = kFirst; a <= kLast; ++a) addresses.push_back(a);
      oracle::SimulationResult gpsim = oracle::Simulate(dir + "/prog.hex", "p18f452", kCycles, addresses, kGpsimSetup);
      ASSERT_TRUE(gpsim.ok) << gpsim.error;
      EXPECT_EQ(want, gpsim.memory) << gpsim.log;
      want = gpsim.memory;
    }
    std::map<unsigned, unsigned> ram;
    std::string cell, error;
    std::vector<std::string> log;
    ASSERT_TRUE(RunWithBusmem(dir + "/prog.hex", &ram, &cell, &log, &error)) << error;
    EXPECT_EQ(want, ram) << c.name;
    EXPECT_EQ("3C", cell) << c.name;
    // Logged on the simulation's thread, listed on the window's.
    EXPECT_NE(log.end(),
              std::find(log.begin(), log.end(), "    Random - (Sequential) Read (InternalAddress = 0000000000000101)"))
        << c.name;
  }
}

// The plug-in under plughost: it runs the program to the end and shows the
// grid it built from the record.
TEST(BusmemSimTest, RunsUnderPlughost) {
  namespace oracle = tarvix::oracle;
  std::string dir = oracle::FreshFolder(std::string(TARVIX_TEST_TMP) + "/busmem_sim_test", "plughost");
  oracle::ToolResult built = oracle::Assemble(dir, "prog", "p18f452", Program("  call i2c_start\n"));
  ASSERT_TRUE(built.ok) << built.error << built.output;
  ASSERT_TRUE(tarvix::platform::WriteFileAtomically(dir + "/busmem.rec", busmem::EncodeSettings(busmem::Settings())));
  oracle::ToolRun run =
      oracle::RunIn(dir, {std::string(TARVIX_BIN_DIR) + "/plughost", "-t", "pic18f452", "-p", "busmem", "-s",
                          dir + "/busmem.rec", "-c", std::to_string(kCycles), dir + "/prog.hex"});
  ASSERT_EQ(0, run.code) << run.output;
  EXPECT_NE(std::string::npos, run.output.find("\nThe created memory grid has 32 word bytes.\n")) << run.output;
}
