// simrun on real device data: a gpasm-built PIC18F452 program gives the same
// registers and RAM as gpsim, and bad input is refused with a message.
#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "platform/platform.h"
#include "support/gputils_oracle.h"

using namespace tarvix;

namespace {

struct SimrunResult {
  int exit_code = -1;
  std::string out;
  std::string err;
};

SimrunResult Simrun(const std::vector<std::string>& args, const std::string& dir) {
  std::vector<std::string> argv = {std::string(TARVIX_BIN_DIR) + "/simrun"};
  argv.insert(argv.end(), args.begin(), args.end());
  platform::ProcessOptions options;
  options.stdout_path = dir + "/simrun.out";
  options.stderr_path = dir + "/simrun.err";
  SimrunResult run;
  run.exit_code = platform::RunProgram(argv, 120000, options).exit_code;
  platform::ReadWholeFile(options.stdout_path, &run.out);
  platform::ReadWholeFile(options.stderr_path, &run.err);
  return run;
}

// "name value" lines, values in hexadecimal or decimal.
std::map<std::string, unsigned long> Values(const std::string& out) {
  std::map<std::string, unsigned long> values;
  std::istringstream in(out);
  std::string key, value;
  while (in >> key >> value) values[key] = std::stoul(value, nullptr, 0);
  return values;
}

// simrun's values after `cycles` cycles of dir/prog.hex as `target` and
// gpsim's after as many; each of `addresses` must agree.
void RunAgainstGpsim(const std::string& dir, const std::string& target, unsigned long cycles,
                     const std::vector<unsigned>& addresses, std::map<std::string, unsigned long>* ours,
                     oracle::SimulationResult* gpsim) {
  std::string list;
  for (unsigned x : addresses) list += (list.empty() ? "" : ",") + std::to_string(x);
  SimrunResult run =
      Simrun({"-t", target, "-c", std::to_string(cycles), "-r", list, dir + "/prog.hex"}, dir);
  ASSERT_EQ(run.exit_code, 0) << run.err;
  *ours = Values(run.out);
  *gpsim = oracle::Simulate(dir + "/prog.hex", "p18f452", cycles, addresses);
  ASSERT_TRUE(gpsim->ok) << gpsim->error;
  for (unsigned x : addresses) {
    char key[16];
    snprintf(key, sizeof key, "0x%X", x);
    EXPECT_EQ((*ours)[key], gpsim->memory[x]) << key;
  }
}

const char kProgram[] =
    "  #include <p18f452.inc>\n"
    "  org 0\n"
    "  goto start\n"
    "  org 0x40\n"
    "start:\n"
    "  lfsr 0, 0x120\n"
    "  movlw 0x10\n"
    "  movwf 0x20, ACCESS\n"
    "again:\n"
    "  movf 0x20, W, ACCESS\n"
    "  mullw 3\n"
    "  movf PRODL, W, ACCESS\n"
    "  movwf POSTINC0, ACCESS\n"
    "  decfsz 0x20, F, ACCESS\n"
    "  bra again\n"
    "  movlw low table\n"
    "  movwf TBLPTRL, ACCESS\n"
    "  movlw high table\n"
    "  movwf TBLPTRH, ACCESS\n"
    "  clrf TBLPTRU, ACCESS\n"
    "  tblrd*+\n"
    "  movff TABLAT, 0x21\n"
    "  tblrd*+\n"
    "  movf TABLAT, W, ACCESS\n"
    "  addwf 0x21, F, ACCESS\n"
    "done:\n"
    "  clrwdt\n"
    "  bra done\n"
    "table:\n"
    "  db 0x5A, 0x33\n"
    "  end\n";

}  // namespace

TEST(Simrun, MatchesGpsimOnPic18f452) {
  std::string dir = oracle::FreshFolder(TARVIX_TEST_TMP, "simrun-452");
  oracle::ToolResult a = oracle::Assemble(dir, "prog", "p18f452", kProgram);
  ASSERT_TRUE(a.ok) << a.error;
  std::vector<unsigned> addresses = {0x20, 0x21, 0x120, 0x121, 0x128, 0x12F, 0xFE9, 0xFEA};
  std::map<std::string, unsigned long> v;
  oracle::SimulationResult g;
  ASSERT_NO_FATAL_FAILURE(RunAgainstGpsim(dir, "pic18f452", 2000, addresses, &v, &g));
  EXPECT_EQ(v["wreg"], g.w);
  EXPECT_EQ(v["0x21"], 0x8Du);
  // The run stops at the end of the instruction that reaches the count.
  EXPECT_GE(v["cycles"], 2000u);
  EXPECT_LE(v["cycles"], 2001u);

  // Cycles to the final loop: ours include the cycle that fills the
  // pipeline after reset.
  oracle::ToolResult d = oracle::Disassemble(dir + "/prog.hex", "p18f452");
  ASSERT_TRUE(d.ok) << d.error;
  unsigned done = 0;
  for (const auto& w : oracle::DisassembledWords(d.output))
    if (w.second == 0x0004 && done == 0) done = w.first;  // clrwdt
  ASSERT_NE(done, 0u);
  SimrunResult to_done = Simrun({"-t", "PIC18F452", "-b", std::to_string(done), dir + "/prog.hex"}, dir);
  ASSERT_EQ(to_done.exit_code, 0) << to_done.err;
  auto at_done = Values(to_done.out);
  EXPECT_EQ(at_done["pc"], done);
  long gpsim_cycles = oracle::CyclesToReach(dir + "/prog.hex", "p18f452", done);
  ASSERT_GT(gpsim_cycles, 0);
  EXPECT_EQ(at_done["cycles"], static_cast<unsigned long>(gpsim_cycles) + 1);
}

// Branches on every flag, calls and returns of every kind, the literal group,
// the return stack instructions and the table-read forms, checked against
// gpsim after the program has settled in its final loop.
TEST(Simrun, MatchesGpsimOnBranchesCallsAndLiterals) {
  const char program[] =
      "  #include <p18f452.inc>\n"
      "  org 0\n"
      "  goto start\n"
      "  org 0x80\n"
      "start:\n"
      "  movlw 0x0F\n  andlw 0x3C\n  iorlw 0x81\n  xorlw 0x5A\n  movwf 0x30, A\n"
      "  sublw 0x10\n  movwf 0x31, A\n  mullw 0x07\n  movff PRODL, 0x32\n  movff PRODH, 0x33\n"
      "  movlw 0x28\n  addlw 0x19\n  daw\n  movwf 0x34, A\n"
      "  movlw 0xFF\n  movwf 0x35, A\n  incfsz 0x35, F, A\n  bsf 0x36, 0, A\n"
      "  movlw 0x01\n  addlw 0xFF\n  bz z_ok\n  bsf 0x36, 1, A\n"
      "z_ok:\n  bnz bad\n  bc c_ok\n  bsf 0x36, 2, A\n"
      "c_ok:\n  bnc bad\n  movlw 0x7F\n  addlw 1\n  bov v_ok\n  bsf 0x36, 3, A\n"
      "v_ok:\n  bnov bad\n  bn n_ok\n  bsf 0x36, 4, A\n"
      "n_ok:\n  call table_get\n  movwf 0x37, A\n  rcall lit\n  movwf 0x38, A\n"
      "  push\n  pop\n"
      "  tblrd*\n  movff TABLAT, 0x3B\n"
      "  movlw low table\n  movwf TBLPTRL, A\n  movlw high table\n  movwf TBLPTRH, A\n  clrf TBLPTRU, A\n"
      "  tblrd+*\n  movff TABLAT, 0x39\n  tblrd*-\n  tblrd*\n  movff TABLAT, 0x3A\n"
      "  bra done\n"
      "bad:\n  setf 0x3F, A\n"
      "done:\n  clrwdt\n  bra done\n"
      "table_get:\n  movlw 0x42\n  return 0\n"
      "lit:\n  retlw 0x99\n"
      "table:\n  db 0x11, 0x22, 0x33, 0x44\n"
      "  end\n";
  std::string dir = oracle::FreshFolder(TARVIX_TEST_TMP, "simrun-branches");
  oracle::ToolResult a = oracle::Assemble(dir, "prog", "p18f452", program);
  ASSERT_TRUE(a.ok) << a.error;
  std::vector<unsigned> addresses;
  for (unsigned x = 0x30; x <= 0x3F; ++x) addresses.push_back(x);
  addresses.push_back(0xFF6);
  std::map<std::string, unsigned long> v;
  oracle::SimulationResult g;
  ASSERT_NO_FATAL_FAILURE(RunAgainstGpsim(dir, "PIC18F452", 3000, addresses, &v, &g));
  EXPECT_EQ(v["0x3F"], 0u);  // no branch went the wrong way
  EXPECT_EQ(v["0x36"], 0u);
  EXPECT_EQ(v["0x37"], 0x42u);
  EXPECT_EQ(v["0x38"], 0x99u);
}

// Computed jumps into RETLW tables, written by MOVWF PCL and by ADDWF PCL
// (whose read of PCL loads the latches first), and table reads whose
// pointer steps across a TBLPTRH and a TBLPTRU boundary both ways, in a
// loop, as gpsim runs them.
TEST(Simrun, ComputedJumpsAndTablePointerCarriesMatchGpsim) {
  const char program[] =
      "  #include <p18f452.inc>\n"
      "  org 0\n"
      "  goto start\n"
      "  org 0x80\n"
      "start:\n"
      "  movlw 3\n  movwf 0x4F, A\n"
      "again:\n"
      "  movf 0x4F, W, A\n  rcall by_movwf\n  addwf 0x40, F, A\n"
      "  movf 0x4F, W, A\n  rcall by_addwf\n  xorwf 0x41, F, A\n"
      "  movlw upper(page_end)\n  movwf TBLPTRU, A\n  movlw high(page_end)\n  movwf TBLPTRH, A\n"
      "  movlw low(page_end)\n  movwf TBLPTRL, A\n"
      "  tblrd*+\n  movf TABLAT, W, A\n  addwf 0x42, F, A\n"
      "  tblrd*+\n  movf TABLAT, W, A\n  addwf 0x43, F, A\n"
      "  tblrd*-\n  tblrd*-\n  tblrd+*\n  movf TABLAT, W, A\n  addwf 0x44, F, A\n"
      "  movff TBLPTRL, 0x45\n  movff TBLPTRH, 0x46\n"
      "  setf TBLPTRL, A\n  setf TBLPTRH, A\n  clrf TBLPTRU, A\n"
      "  tblrd*+\n  movff TBLPTRU, 0x47\n  movff TBLPTRH, 0x48\n  movff TBLPTRL, 0x49\n"
      "  tblrd*-\n  movff TBLPTRU, 0x4A\n  movff TBLPTRH, 0x4B\n  movff TBLPTRL, 0x4C\n"
      "  decf 0x4F, F, A\n  bnn again\n"
      "done:\n  clrwdt\n  bra done\n"
      "  org 0x1F0\n"
      "by_movwf:\n"
      "  andlw 3\n  rlncf WREG, W, A\n  addlw low(movwf_table)\n  movwf 0x4E, A\n"
      "  movlw upper(movwf_table)\n  movwf PCLATU, A\n  movlw high(movwf_table)\n  movwf PCLATH, A\n"
      "  movf 0x4E, W, A\n  movwf PCL, A\n"
      "movwf_table:\n  retlw 0x11\n  retlw 0x22\n  retlw 0x33\n  retlw 0x44\n"
      "by_addwf:\n"
      "  andlw 3\n  rlncf WREG, W, A\n  addwf PCL, F, A\n"
      "  retlw 0x05\n  retlw 0x06\n  retlw 0x07\n  retlw 0x08\n"
      "  org 0x2FE\n"
      "page_end:\n  db 0x5A, 0xC3, 0x96, 0x69\n"
      "  end\n";
  std::string dir = oracle::FreshFolder(TARVIX_TEST_TMP, "simrun-tables");
  oracle::ToolResult a = oracle::Assemble(dir, "prog", "p18f452", program);
  ASSERT_TRUE(a.ok) << a.error;
  std::vector<unsigned> addresses;
  for (unsigned x = 0x40; x <= 0x4F; ++x) addresses.push_back(x);
  for (unsigned x : {0xFF6u, 0xFF7u, 0xFF8u, 0xFFAu, 0xFFBu}) addresses.push_back(x);
  std::map<std::string, unsigned long> v;
  oracle::SimulationResult g;
  ASSERT_NO_FATAL_FAILURE(RunAgainstGpsim(dir, "PIC18F452", 3000, addresses, &v, &g));
  EXPECT_EQ(v["wreg"], g.w);
  // The loop ran to its end, and each step of the pointer went as planned.
  EXPECT_EQ(v["0x4F"], 0xFFu);
  EXPECT_EQ(v["0x45"], 0xFFu);
  EXPECT_EQ(v["0x46"], 0x02u);
  EXPECT_EQ(v["0x47"], 0x01u);
  EXPECT_EQ(v["0x48"], 0x00u);
  EXPECT_EQ(v["0x4A"], 0x00u);
  EXPECT_EQ(v["0x4B"], 0xFFu);
}

// INT0 raised by its flag: the high-priority vector is taken two cycles
// after the flag is set, GIE is cleared on entry and set again by RETFIE,
// as in gpsim. Then INT1 at low priority (IPEN set, INT1IP clear) goes to
// 0x18 and RETFIE sets GIEL again (gpsim 0.31 does not vector INT1 at low
// priority, so that half is checked against the device's rules only).
TEST(Simrun, InterruptsFromInt0AndInt1) {
  const char program[] =
      "  #include <p18f452.inc>\n"
      "  org 0\n  goto start\n"
      "  org 8\n  incf 0x40, F, A\n  bcf INTCON, INT0IF, A\n  retfie FAST\n"
      "  org 0x18\n  incf 0x41, F, A\n  bcf INTCON3, INT1IF, A\n  retfie\n"
      "start:\n  bcf RCON, IPEN, A\n  bsf INTCON, INT0IE, A\n  bsf INTCON, GIE, A\n"
      "  movlw 5\n  bsf INTCON, INT0IF, A\n  nop\n  incf 0x42, F, A\n"
      "  bsf RCON, IPEN, A\n  bcf INTCON3, INT1IP, A\n  bsf INTCON3, INT1IE, A\n"
      "  bsf INTCON, GIEL, A\n  bsf INTCON, GIEH, A\n  bsf INTCON3, INT1IF, A\n  nop\n"
      "  incf 0x43, F, A\n"
      "loop:\n  clrwdt\n  bra loop\n  end\n";
  std::string dir = oracle::FreshFolder(TARVIX_TEST_TMP, "simrun-irq");
  oracle::ToolResult a = oracle::Assemble(dir, "prog", "p18f452", program);
  ASSERT_TRUE(a.ok) << a.error;

  SimrunResult to_isr = Simrun({"-t", "PIC18F452", "-b", "8", dir + "/prog.hex"}, dir);
  ASSERT_EQ(to_isr.exit_code, 0) << to_isr.err;
  long gpsim_cycles = oracle::CyclesToReach(dir + "/prog.hex", "p18f452", 8);
  ASSERT_GT(gpsim_cycles, 0);
  EXPECT_EQ(Values(to_isr.out)["cycles"], static_cast<unsigned long>(gpsim_cycles) + 1);

  SimrunResult ours = Simrun({"-t", "PIC18F452", "-c", "200", "-r", "0x40,0x41,0x42,0x43,0xFF2,0xFF0",
                              dir + "/prog.hex"}, dir);
  ASSERT_EQ(ours.exit_code, 0) << ours.err;
  auto v = Values(ours.out);
  EXPECT_EQ(v["0x40"], 1u);
  EXPECT_EQ(v["0x41"], 1u);
  EXPECT_EQ(v["0x42"], 1u);
  EXPECT_EQ(v["0x43"], 1u);
  EXPECT_EQ(v["0xFF2"], 0xD0u);  // GIEH, GIEL and INT0IE set again
  EXPECT_EQ(v["0xFF0"], 0x88u);  // INT1IE, INT2IP; INT1IF served
  EXPECT_EQ(v["wreg"], 5u);
}

// In priority mode GIEH clear holds back a low-priority request too, and no
// low-priority interrupt nests inside the high-priority handler: TMR0 at low
// priority, INT0 at high, against gpsim (registers and the cycles to reach
// the low-priority vector).
TEST(Simrun, PriorityInterruptsMatchGpsim) {
  const char program[] =
      "  #include <p18f452.inc>\n"
      "  org 0\n  goto start\n"
      "  org 8\n  goto high_isr\n"
      "  org 0x18\n  goto low_isr\n"
      "high_isr:\n  incf 0x40, F, A\n  movff 0x42, 0x43\n  nop\n  nop\n  movff 0x42, 0x44\n"
      "  bcf INTCON, INT0IF, A\n  retfie FAST\n"
      "low_isr:\n  incf 0x42, F, A\n  movff 0x40, 0x45\n  bcf INTCON, TMR0IF, A\n  retfie\n"
      "start:\n  clrf T0CON, A\n  bsf RCON, IPEN, A\n  bcf INTCON2, TMR0IP, A\n"
      "  bsf INTCON, TMR0IE, A\n  bsf INTCON, TMR0IF, A\n  bsf INTCON, GIEL, A\n"
      "  nop\n  nop\n  nop\n  nop\n  movff 0x42, 0x46\n"
      "  bsf INTCON, INT0IE, A\n  bsf INTCON, INT0IF, A\n  bsf INTCON, GIEH, A\n"
      "  nop\n  nop\n  movff 0x42, 0x47\n"
      "loop:\n  clrwdt\n  bra loop\n  end\n";
  std::string dir = oracle::FreshFolder(TARVIX_TEST_TMP, "simrun-priority");
  oracle::ToolResult a = oracle::Assemble(dir, "prog", "p18f452", program);
  ASSERT_TRUE(a.ok) << a.error;
  std::vector<unsigned> addresses = {0x40, 0x42, 0x43, 0x44, 0x45, 0x46, 0x47, 0xFF2};
  std::map<std::string, unsigned long> v;
  oracle::SimulationResult g;
  ASSERT_NO_FATAL_FAILURE(RunAgainstGpsim(dir, "PIC18F452", 200, addresses, &v, &g));
  EXPECT_EQ(v["0x46"], 0u) << "a low-priority interrupt taken with GIEH clear";
  EXPECT_EQ(v["0x44"], 0u) << "a low-priority interrupt nested in the high-priority handler";
  EXPECT_EQ(v["0x45"], 1u) << "the low-priority handler runs after the high-priority one";
  EXPECT_EQ(v["0x47"], 1u);

  SimrunResult to_low = Simrun({"-t", "PIC18F452", "-b", "0x18", dir + "/prog.hex"}, dir);
  ASSERT_EQ(to_low.exit_code, 0) << to_low.err;
  long gpsim_cycles = oracle::CyclesToReach(dir + "/prog.hex", "p18f452", 0x18);
  ASSERT_GT(gpsim_cycles, 0);
  EXPECT_EQ(Values(to_low.out)["cycles"], static_cast<unsigned long>(gpsim_cycles) + 1);
}

// A RESET instruction sets the simulator's clock back to 0; the run still
// ends after the cycles asked for, on both cores, also when a breakpoint is
// never reached.
TEST(Simrun, ProgramThatResetsStopsAfterTheCycleCount) {
  struct Case {
    const char* name;
    const char* device;
    const char* gpasm_device;
    std::vector<std::string> options;
    unsigned reset_pc;  // the RESET instruction's address
  } cases[] = {
      {"pic18", "PIC18F452", "p18f452", {"-c", "1000"}, 2},
      {"pic18-break", "PIC18F452", "p18f452", {"-c", "1000", "-b", "0x100"}, 2},
      {"enh14", "PIC16F1823", "p16f1823", {"-c", "1000"}, 1},
  };
  for (const Case& c : cases) {
    std::string dir = oracle::FreshFolder(TARVIX_TEST_TMP, std::string("simrun-reset-") + c.name);
    oracle::ToolResult a = oracle::Assemble(dir, "prog", c.gpasm_device, "  org 0\n  nop\n  reset\n  end\n");
    ASSERT_TRUE(a.ok) << a.error;
    std::vector<std::string> args = {"-t", c.device};
    args.insert(args.end(), c.options.begin(), c.options.end());
    args.push_back(dir + "/prog.hex");
    SimrunResult r = Simrun(args, dir);
    ASSERT_EQ(r.exit_code, 0) << c.name << ": " << r.err;
    auto v = Values(r.out);
    EXPECT_EQ(v["cycles"], 1000u) << c.name;
    EXPECT_LE(v["pc"], c.reset_pc) << c.name;
  }
}

// Runs long enough that simrun counts most of them by the clock instead of
// a callback per instruction: the run still ends after the cycles asked
// for, or at a breakpoint reached late, in the same state as gpsim's.
TEST(Simrun, LongRunsEndWhereGpsimDoes) {
  const char program[] =
      "  #include <p18f452.inc>\n"
      "  org 0\n"
      "top:\n"
      "  incf 0x20, F, ACCESS\n  btfsc STATUS, C, ACCESS\n  incf 0x21, F, ACCESS\n"
      "  btfsc STATUS, C, ACCESS\n  incf 0x22, F, ACCESS\n"
      "  clrwdt\n  movlw 0x18\n  cpfseq 0x22, ACCESS\n  bra top\n"
      "done:\n  clrwdt\n  bra done\n"
      "  end\n";
  std::string dir = oracle::FreshFolder(TARVIX_TEST_TMP, "simrun-long");
  oracle::ToolResult a = oracle::Assemble(dir, "prog", "p18f452", program);
  ASSERT_TRUE(a.ok) << a.error;
  const std::vector<unsigned> addresses = {0x20, 0x21, 0x22};
  const std::string list = "0x20,0x21,0x22";

  // Ended by the count: gpsim's count is two behind ours at the same point.
  const unsigned long cycles = 12000001;
  SimrunResult run = Simrun({"-t", "PIC18F452", "-c", std::to_string(cycles), "-r", list, dir + "/prog.hex"}, dir);
  ASSERT_EQ(run.exit_code, 0) << run.err;
  auto ours = Values(run.out);
  EXPECT_GE(ours["cycles"], cycles);
  EXPECT_LE(ours["cycles"], cycles + 1);
  oracle::SimulationResult g = oracle::Simulate(dir + "/prog.hex", "p18f452", ours["cycles"] - 2, addresses);
  ASSERT_TRUE(g.ok) << g.error;
  for (unsigned x : addresses) {
    char key[16];
    snprintf(key, sizeof key, "0x%X", x);
    EXPECT_EQ(ours[key], g.memory[x]) << key;
  }

  // Ended by a breakpoint some sixteen million cycles in, long before the count.
  oracle::ToolResult d = oracle::Disassemble(dir + "/prog.hex", "p18f452");
  ASSERT_TRUE(d.ok) << d.error;
  unsigned done = 0;
  for (const auto& w : oracle::DisassembledWords(d.output))
    if (w.second == 0x0004) done = w.first;  // the last clrwdt
  ASSERT_NE(done, 0u);
  SimrunResult to_done =
      Simrun({"-t", "PIC18F452", "-c", "200000000", "-b", std::to_string(done), dir + "/prog.hex"}, dir);
  ASSERT_EQ(to_done.exit_code, 0) << to_done.err;
  auto at_done = Values(to_done.out);
  EXPECT_EQ(at_done["pc"], done);
  long gpsim_cycles = oracle::CyclesToReach(dir + "/prog.hex", "p18f452", done);
  ASSERT_GT(gpsim_cycles, 0);
  EXPECT_EQ(at_done["cycles"], static_cast<unsigned long>(gpsim_cycles) + 1);
}

TEST(Simrun, BadInputIsRefusedWithAMessage) {
  std::string dir = oracle::FreshFolder(TARVIX_TEST_TMP, "simrun-bad");
  platform::WriteFileAtomically(dir + "/bad.hex", ":10000000ZZ\n");
  platform::WriteFileAtomically(dir + "/ok.hex", ":00000001FF\n");
  struct Case {
    std::vector<std::string> args;
    const char* message;
  } cases[] = {
      {{"-t", "PIC18F452", dir + "/missing.hex"}, "cannot read"},
      {{"-t", "PIC18F452", dir + "/bad.hex"}, "line 1"},
      {{"-t", "PIC99X1", dir + "/ok.hex"}, "unknown device 'PIC99X1'"},
      {{"-t", "PIC18F452", "-c", "many", dir + "/ok.hex"}, "bad cycle count"},
      {{"-t", "PIC18F452", "-q", dir + "/ok.hex"}, "unknown option '-q'"},
      {{"-t", "PIC18F452", "-r", "0x20,0xFFFF", dir + "/ok.hex"}, "bad data address '0xFFFF'"},
      {{"-t", "PIC18F452", "-r", "0x1000", dir + "/ok.hex"}, "bad data address '0x1000'"},
      {{"-t", "PIC18F452", "-r", "0x700", dir + "/ok.hex"}, "not in the data memory of PIC18F452"},
      {{dir + "/ok.hex"}, "usage"},
  };
  for (const Case& c : cases) {
    SimrunResult r = Simrun(c.args, dir);
    EXPECT_NE(r.exit_code, 0) << c.message;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
  }
}
