// The enhanced 14-bit core on the generated PIC16F1823 description: gpasm-built
// programs run through simrun and compared with gpsim, and the edge cases of
// the core and its Timer0, PORTB and EEPROM checked directly.
#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <memory>
#include <sstream>

#include "core/calm_run_check.h"
#include "core/device_setup.h"
#include "core/simulator.h"
#include "intel_hex.h"
#include "peripherals/eeprom.h"
#include "pic14x/enh14_core.h"
#include "platform/platform.h"
#include "support/gputils_oracle.h"
#include "tgx/tgx_library.h"

using namespace tarvix;
using namespace tarvix::sim;

namespace {

const std::string kBin = std::string(TARVIX_BIN_DIR) + "/";
const char kConfigText[] = "  __config _CONFIG1, _FOSC_INTOSC & _WDTE_OFF\n  __config _CONFIG2, _LVP_OFF\n";

std::string TestName() { return ::testing::UnitTest::GetInstance()->current_test_info()->name(); }

// The description of a device as the generator made it, optionally changed.
bool Describe(const std::string& device, tgx::TargetDescription* d) {
  tgx::TgxLibrary library;
  std::string error;
  bool ok = library.Load(kBin, &error) && library.ParseTgx(kBin + "config/" + device + ".tgx", d, &error);
  if (!ok) ADD_FAILURE() << error;
  return ok;
}

class Enh14 {
 public:
  explicit Enh14(const tgx::TargetDescription& d) : sim_(std::unique_ptr<CTargetCore>(new CEnh14Core())) {
    core_ = static_cast<CEnh14Core*>(&sim_.core());
    BuildDevice(d, *core_);
    core_->SetUpCore();
    core_->PowerOnResetCore();
  }

  ::testing::AssertionResult Load(const std::string& gpasm_device, const std::string& body) {
    dir_ = oracle::FreshFolder(TARVIX_TEST_TMP, "enh14-" + TestName());
    std::string include = gpasm_device;
    oracle::ToolResult r = oracle::Assemble(dir_, "prog", gpasm_device,
                                            "  #include <" + include + ".inc>\n" + kConfigText + body + "\n  end\n");
    if (!r.ok) return ::testing::AssertionFailure() << r.error << r.output;
    std::map<uint32_t, uint16_t> words;
    std::string error;
    if (!ReadHexFileWords(dir_ + "/prog.hex", &words, &error)) return ::testing::AssertionFailure() << error;
    for (const auto& w : words) {
      if (w.first >= 0x10000) continue;
      core_->SetProgMem(w.first / 2, w.second);
    }
    core_->PowerOnResetCore();
    return ::testing::AssertionSuccess();
  }

  int Step() { return sim_.StepInstruction(); }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) Step();
  }
  bool RunTo(uint32_t address, int limit = 100000) {
    for (int i = 0; i < limit; ++i) {
      if (core_->pc() == address && core_->prefetched() != -1) return true;
      Step();
    }
    return false;
  }
  uint8_t reg(uint32_t a) { return static_cast<uint8_t>(core_->map().Peek(a)); }
  uint8_t w() { return core_->wreg()->Peek(); }
  CEnh14Core& core() { return *core_; }
  uint32_t cycles() { return static_cast<uint32_t>(core_->clock()) / 4; }

 private:
  CSimulator sim_;
  CEnh14Core* core_;
  std::string dir_;
};


// Every enhanced-core instruction group, indirect and linear access, calls,
// computed jumps and a Timer0 interrupt with automatic context saving. The
// results land in bank 0 and common RAM.
const char kEveryInstruction[] = R"(
  org 0
  goto start
  org 4
  bcf INTCON, TMR0IF
  incf 0x70, f
  movlw 0x99
  movlb 3
  clrf FSR0L
  clrf FSR0H
  bsf STATUS, C
  retfie
start:
  movlb 0
  movlw 0x81
  movwf 0x20
  asrf 0x20, f
  lsrf 0x20, w
  movwf 0x21
  lslf 0x21, f
  movlw 0x0F
  addwf 0x21, w
  movwf 0x22
  subwf 0x22, f
  movlw 0xF0
  iorwf 0x22, f
  andwf 0x22, w
  xorwf 0x21, f
  comf 0x21, f
  decf 0x21, f
  incf 0x21, f
  swapf 0x21, f
  rrf 0x21, f
  rlf 0x21, f
  movf 0x21, f
  clrw
  movlw 5
  movwf 0x23
dl:
  decfsz 0x23, f
  bra dl
  movlw 0xFE
  movwf 0x24
  incfsz 0x24, f
  goto $-1
  bsf 0x25, 3
  bcf 0x25, 3
  bsf 0x25, 7
  btfsc 0x25, 7
  incf 0x26, f
  btfss 0x25, 0
  incf 0x26, f
  movlw 0x10
  sublw 0x05
  movwf 0x27
  addlw 0x33
  iorlw 0x01
  andlw 0x7F
  xorlw 0x55
  movwf 0x28
  bsf STATUS, C
  movlw 0x11
  addwfc 0x28, f
  subwfb 0x28, f
  movf STATUS, w
  movwf 0x35
  movlw 0x30
  movwf FSR0L
  clrf FSR0H
  movlw 0xA5
  movwi FSR0++
  movwi FSR0++
  movwi --FSR0
  moviw FSR0--
  movwf 0x29
  moviw ++FSR0
  movwi 3[FSR0]
  moviw -1[FSR0]
  movwf 0x2A
  addfsr FSR0, -5
  movf FSR0L, w
  movwf 0x2B
  movlw 0x20
  movwf FSR1H
  movlw 0x55
  movwf FSR1L
  movlw 0x77
  movwf INDF1
  movlb 1
  movf 0x25, w
  movlb 0
  movwf 0x2C
  call sub1
  movwf 0x2D
  movlw high(table)
  movwf PCLATH
  movlw 2
  call table
  movwf 0x2E
  movlp 0
  movlw low(sub2)
  callw
  movwf 0x2F
  movlw 1
  brw
  incf 0x3A, f
  incf 0x3B, f
  movlb 1
  movlw 0x00
  movwf OPTION_REG
  movlb 0
  clrf TMR0
  movlw 0xA0
  movwf INTCON
  movlw 0x42
  movlb 2
wait:
  movf 0x70, f
  btfsc STATUS, Z
  bra wait
  movwf 0x7E
  movf BSR, w
  movwf 0x7D
  movf FSR0L, w
  movwf 0x7C
  clrf INTCON
  movlb 0x1F
  movf TOSL, w
  movwf 0x7A
done:
  bra done
sub1:
  movlw 0x5A
  return
table:
  brw
  retlw 0x10
  retlw 0x20
  retlw 0x30
sub2:
  retlw 0x66
)";

struct SimrunOutput {
  bool ok = false;
  std::string text;
  std::map<unsigned, unsigned> values;  // address -> byte; 0x10000 W, 0x10001 pc, 0x10002 cycles
};

SimrunOutput RunSimrun(const std::string& dir, const std::string& device, const std::string& args) {
  SimrunOutput out;
  platform::ProcessOptions options;
  options.stdout_path = dir + "/simrun.out";
  options.stderr_to_stdout = true;
  std::vector<std::string> argv = {kBin + "simrun", "-t", device};
  std::istringstream more(args);
  for (std::string a; more >> a;) argv.push_back(a);
  argv.push_back(dir + "/prog.hex");
  platform::ProcessResult r = platform::RunProgram(argv, 60000, options);
  platform::ReadWholeFile(dir + "/simrun.out", &out.text);
  if (r.exit_code != 0) return out;
  std::istringstream lines(out.text);
  for (std::string key, value; lines >> key >> value;) {
    unsigned v = static_cast<unsigned>(std::stoul(value, nullptr, 0));
    if (key == "cycles") out.values[0x10002] = v;
    else if (key == "pc") out.values[0x10001] = v;
    else if (key == "wreg") out.values[0x10000] = v;
    else if (key.compare(0, 2, "0x") == 0) out.values[static_cast<unsigned>(std::stoul(key, nullptr, 16))] = v;
  }
  out.ok = true;
  return out;
}

uint32_t DoneAddress(const std::string& hex) {
  oracle::ToolResult d = oracle::Disassemble(hex, "p16f1823");
  for (const auto& w : oracle::DisassembledWords(d.output))
    if (w.second == 0x33FF) return w.first;  // "bra $" branches to itself
  return 0;
}

// simrun on dir/prog.hex to its "bra $" within `cycles`, and gpsim `settle`
// cycles past the cycles it takes to get there: W and each of `addresses`
// agree. `gpsim_cycles` are gpsim's cycles to the "bra $".
void RunToDoneAgainstGpsim(const std::string& dir, int cycles, long settle,
                           const std::vector<unsigned>& addresses, SimrunOutput* ours,
                           long* gpsim_cycles) {
  uint32_t done = DoneAddress(dir + "/prog.hex");
  ASSERT_NE(done, 0u);
  std::string list;
  for (unsigned a : addresses) list += (list.empty() ? "" : ",") + std::to_string(a);
  *ours = RunSimrun(dir, "PIC16F1823",
                    "-c " + std::to_string(cycles) + " -b " + std::to_string(done) + " -r " + list);
  ASSERT_TRUE(ours->ok) << ours->text;
  EXPECT_EQ(ours->values[0x10001], done);
  *gpsim_cycles = oracle::CyclesToReach(dir + "/prog.hex", "p16f1823", done);
  ASSERT_GT(*gpsim_cycles, 0);
  oracle::SimulationResult g = oracle::Simulate(
      dir + "/prog.hex", "p16f1823", static_cast<unsigned long>(*gpsim_cycles + settle), addresses);
  ASSERT_TRUE(g.ok) << g.error;
  for (unsigned a : addresses) EXPECT_EQ(ours->values[a], g.memory[a]) << "address 0x" << std::hex << a;
  EXPECT_EQ(ours->values[0x10000], g.w);
}

}  // namespace

// simrun with libemulon14x.so against gpsim on the same HEX file.
TEST(Enh14Gpsim, EveryInstructionThroughSimrun) {
  std::string dir = oracle::FreshFolder(TARVIX_TEST_TMP, "enh14-simrun");
  oracle::ToolResult r = oracle::Assemble(dir, "prog", "p16f1823",
                                          std::string("  #include <p16f1823.inc>\n") + kConfigText + kEveryInstruction + "\n  end\n");
  ASSERT_TRUE(r.ok) << r.error << r.output;
  std::vector<unsigned> addresses;
  for (unsigned a = 0x20; a <= 0x35; ++a) addresses.push_back(a);
  for (unsigned a : {0x3Au, 0x3Bu, 0x70u, 0x7Au, 0x7Cu, 0x7Du, 0x7Eu, 0x0Bu, 0xA5u, 0x03u}) addresses.push_back(a);
  SimrunOutput ours;
  long gpsim_cycles = 0;
  ASSERT_NO_FATAL_FAILURE(RunToDoneAgainstGpsim(dir, 5000, 20, addresses, &ours, &gpsim_cycles));
  // One cycle fills the pipeline after reset (a known difference); the
  // Timer0 interrupt is entered two cycles later than gpsim enters it (see
  // Enh14Interrupts.EntryCompletesTheSampledInstructionThenTwoNopCycles),
  // which the wait loop's polling takes up here.
  EXPECT_EQ(ours.values[0x10002], static_cast<unsigned>(gpsim_cycles) + 1);
}

// SUBWFB and ADDWFC count the borrow or carry in for DC as for C, and a
// program's writes to STATUS leave TO and PD alone: simrun against gpsim.
TEST(Enh14Gpsim, CarryInFlagsAndReadOnlyStatusBits) {
  const char program[] =
      "  org 0\n"
      "  movlw 0x10\n  movwf 0x20\n  bcf STATUS, C\n  subwfb 0x20, f\n  movf STATUS, w\n  movwf 0x21\n"
      "  movlw 0x10\n  movwf 0x22\n  movlw 0x0F\n  bsf STATUS, C\n  subwfb 0x22, f\n  movf STATUS, w\n  movwf 0x23\n"
      "  movlw 0x08\n  movwf 0x24\n  movlw 0x07\n  bsf STATUS, C\n  addwfc 0x24, f\n  movf STATUS, w\n  movwf 0x25\n"
      "  movlw 0\n  movwf STATUS\n  movf STATUS, w\n  movwf 0x26\n"
      "  bcf STATUS, 3\n  bcf STATUS, 4\n  swapf STATUS, w\n  movwf 0x27\n"
      "done:\n  bra done\n";
  std::string dir = oracle::FreshFolder(TARVIX_TEST_TMP, "enh14-carry-status");
  oracle::ToolResult r = oracle::Assemble(dir, "prog", "p16f1823",
                                          std::string("  #include <p16f1823.inc>\n") + kConfigText + program + "  end\n");
  ASSERT_TRUE(r.ok) << r.error << r.output;
  std::vector<unsigned> addresses = {0x20, 0x21, 0x22, 0x23, 0x24, 0x25, 0x26, 0x27, 0x03};
  SimrunOutput ours;
  long gpsim_cycles = 0;
  ASSERT_NO_FATAL_FAILURE(RunToDoneAgainstGpsim(dir, 500, 5, addresses, &ours, &gpsim_cycles));
  EXPECT_EQ(ours.values[0x10002], static_cast<unsigned>(gpsim_cycles) + 1);
  EXPECT_EQ(ours.values[0x21] & 0x03, 0u) << "SUBWFB 0x10 - 0x10 - borrow: C and DC clear";
  EXPECT_EQ(ours.values[0x25] & 0x02, 0x02u) << "ADDWFC 0x08 + 0x07 + carry: DC set";
  EXPECT_EQ(ours.values[0x26] & 0x18, 0x18u) << "TO and PD after MOVWF STATUS";
  EXPECT_EQ(ours.values[0x27] & 0x81, 0x81u) << "TO and PD after BCF";
}

TEST(Enh14Core, ShiftsAndIndirectForms) {
  tgx::TargetDescription d;
  ASSERT_TRUE(Describe("PIC16F1823", &d));
  Enh14 m(d);
  ASSERT_TRUE(m.Load("p16f1823", "  movlw 0x81\n  movwf 0x20\n  asrf 0x20,f\n  movwf 0x21\n  lsrf 0x21,f\n"
                                 "  movlw 0x20\n  movwf FSR0L\n  clrf FSR0H\n  moviw FSR0++\n  moviw ++FSR0\n"));
  m.Steps(5);
  EXPECT_EQ(m.reg(0x20), 0xC0);
  EXPECT_EQ(m.reg(0x21), 0x40);
  EXPECT_EQ(m.reg(0x03) & 1, 1);
  m.Steps(4);
  EXPECT_EQ(m.w(), 0xC0);  // read at FSR0, which then moved on
  EXPECT_EQ(m.reg(0x04), 0x21);
  m.Step();
  EXPECT_EQ(m.w(), 0x00);  // ++FSR0 read 0x22
  EXPECT_EQ(m.reg(0x04), 0x22);
}

TEST(Enh14Core, CallwPushesTheNextAddress) {
  tgx::TargetDescription d;
  ASSERT_TRUE(Describe("PIC16F1823", &d));
  Enh14 m(d);
  ASSERT_TRUE(m.Load("p16f1823", "  movlp 0x12\n  movlw 0x34\n  callw\n"));
  m.Steps(3);
  EXPECT_EQ(m.core().pc(), 0x1234u);
  EXPECT_EQ(m.core().StackPointer(), 1);
  EXPECT_EQ(m.core().GetStack(0), 3);
  EXPECT_EQ(m.reg(0xFEE), 3);  // TOSL
}

TEST(Enh14Core, Fsr1IntoProgramMemoryShowsTheWordsLowByte) {
  tgx::TargetDescription d;
  ASSERT_TRUE(Describe("PIC16F1823", &d));
  Enh14 m(d);
  ASSERT_TRUE(m.Load("p16f1823", "  movlw 0x80\n  movwf FSR1H\n  movlw 5\n  movwf FSR1L\n  nop\n  retlw 0xC3\n"
                                 "  moviw 0[FSR1]\n"));
  m.Steps(5);
  EXPECT_EQ(m.reg(0x01), 0xC3);
  m.core().SetPc(6);
  m.Steps(2);
  EXPECT_EQ(m.w(), 0xC3);
}

int g_pcl_calls = 0;
void CountPclCall(int, int, int) { ++g_pcl_calls; }

// PCL shows the PC's low byte to the program and the host, and an observer
// hears of each change and of nothing else, also when it comes back while
// PCL holds the byte before the one it held when the observer left.
TEST(Enh14Core, PclShowsThePcAndItsObserversHearEachChange) {
  tgx::TargetDescription d;
  ASSERT_TRUE(Describe("PIC16F1823", &d));
  Enh14 m(d);
  ASSERT_TRUE(m.Load("p16f1823", "top:\n  nop\n  nop\n  goto top\n  movf PCL, W\n"));
  CRegister* pcl = m.core().map().at(0x02);
  const HostCallback callback{0x02, &CountPclCall, 0, 0};
  auto observe = [&](bool on) {
    m.core().BeforeObserversChange();
    if (on)
      pcl->host_callbacks().push_back(callback);
    else
      RemoveFirst(pcl->host_callbacks(), callback);
    m.core().AfterObserversChange();
  };
  auto step_until_pcl = [&](uint8_t value) {
    for (int i = 0; i < 20 && m.reg(0x02) != value; ++i) m.Step();
    ASSERT_EQ(m.reg(0x02), value);
  };
  auto expect_each_change_heard = [&] {
    for (int i = 0; i < 12; ++i) {
      uint8_t before = m.reg(0x02);
      int calls = g_pcl_calls;
      m.Step();
      uint8_t after = m.reg(0x02);
      EXPECT_EQ(after, static_cast<uint8_t>(m.core().pc())) << "step " << i;
      EXPECT_EQ(g_pcl_calls - calls, after != before ? 1 : 0) << "step " << i;
    }
  };
  m.Steps(2);
  observe(true);
  expect_each_change_heard();
  step_until_pcl(2);
  observe(false);
  step_until_pcl(1);
  observe(true);
  expect_each_change_heard();
  m.core().SetPc(3);
  m.Steps(2);  // the cycle that fills the pipeline, then the MOVF
  EXPECT_EQ(m.w(), 4);  // PCL as the MOVF at 3 read it
}

TEST(Enh14Core, MovlbAfterReturnCompletesWithZero) {
  tgx::TargetDescription d;
  ASSERT_TRUE(Describe("PIC16F1823", &d));
  Enh14 m(d);
  ASSERT_TRUE(m.Load("p16f1823", "  call sub\n  movlb 1\n  nop\nsub:\n  return\n"));
  m.Step();
  EXPECT_EQ(m.Step(), 2);  // RETURN
  EXPECT_EQ(m.Step(), 0);  // MOVLB
  EXPECT_EQ(m.reg(0x08), 1);
}

TEST(Enh14Core, StackDepthNotAPowerOfTwoHasNoStack) {
  tgx::TargetDescription d;
  ASSERT_TRUE(Describe("PIC16F1823", &d));
  d.stackDepth.Set(12);
  Enh14 m(d);
  ASSERT_TRUE(m.Load("p16f1823", "  call sub\n  nop\nsub:\n  return\n"));
  m.Steps(2);
  EXPECT_EQ(m.core().StackPointer(), 0);
  EXPECT_EQ(m.core().GetStack(0), 0);
  EXPECT_EQ(m.reg(0xFED), 0);
}

TEST(Enh14Timer0, PrescalerAndOverflowFlag) {
  tgx::TargetDescription d;
  ASSERT_TRUE(Describe("PIC16F1823", &d));
  struct Case {
    uint8_t option;
    uint32_t cycles_per_count;
  } cases[] = {{0x00, 2}, {0x08, 1}, {0x01, 4}};
  for (const Case& c : cases) {
    Enh14 m(d);
    char program[200];
    snprintf(program, sizeof program,
             "  movlb 1\n  movlw 0x%02X\n  movwf OPTION_REG\n  movlb 0\n  clrf TMR0\nloop:\n  nop\n  goto loop\n",
             c.option);
    ASSERT_TRUE(m.Load("p16f1823", program));
    ASSERT_TRUE(m.RunTo(4));
    m.Step();  // CLRF TMR0
    uint32_t start = m.cycles();
    uint8_t last = m.reg(0x15);
    while ((m.reg(0x0B) & 0x04) == 0 && m.cycles() - start < 2000) {
      last = m.reg(0x15);
      m.Step();
    }
    // The CLRF holds the count for two cycles, so without a prescaler a
    // step over the two-cycle GOTO may pass 0xFF.
    EXPECT_GE(last, c.cycles_per_count == 1 ? 0xFE : 0xFF) << int(c.option);
    EXPECT_LE(m.reg(0x15), 1) << int(c.option);
    uint32_t elapsed = m.cycles() - start;
    EXPECT_GE(elapsed, 256 * c.cycles_per_count - 2) << int(c.option);
    EXPECT_LE(elapsed, 256 * c.cycles_per_count + 2) << int(c.option);
  }
}

TEST(Enh14Eeprom, WriteSequenceAndProgramMemoryWindow) {
  tgx::TargetDescription d;
  ASSERT_TRUE(Describe("PIC16F1823", &d));
  Enh14 m(d);
  ASSERT_TRUE(m.Load("p16f1823",
                     "  movlb 3\n  movlw 7\n  movwf EEADRL\n  movlw 0x5C\n  movwf EEDATL\n  bsf EECON1, WREN\n"
                     "  movlw 0x55\n  movwf EECON2\n  movlw 0xAA\n  movwf EECON2\n  bsf EECON1, WR\n"
                     "wait:\n  btfsc EECON1, WR\n  bra wait\n  nop\n  nop\n  nop\n  nop\n"
                     "  clrf EEDATL\n  bsf EECON1, RD\n  movf EEDATL, w\nhere:\n  bra here\n"));
  ASSERT_TRUE(m.RunTo(20, 200));
  EXPECT_EQ(m.w(), 0x5C);
  EXPECT_EQ(m.core().GetProgMem(0xF007), 0x5C);
  m.core().SetProgMem(0xF010, 0x1A5);
  EXPECT_EQ(m.core().GetProgMem(0xF010), 0xA5);
  EXPECT_EQ(m.core().GetProgMem(0xF100), 0);
}

// PIC16F1827 carries ports in its description: RB0/INT edges and pin levels.
TEST(Enh14PortB, Rb0EdgeSetsIntfByIntedg) {
  tgx::TargetDescription d;
  ASSERT_TRUE(Describe("PIC16F1827", &d));
  Enh14 m(d);
  ASSERT_TRUE(m.Load("p16f1827", "  movlb 1\n  bcf OPTION_REG, INTEDG\n  movlb 0\nloop:\n  bra loop\n"));
  m.Steps(4);
  CPin* rb0 = m.core().FindPin("RB0");
  ASSERT_NE(rb0, nullptr);
  CConnection* host = rb0->AddConnection();
  host->SetOhms(100);
  host->SetMillivolts(5000);
  m.Steps(2);
  EXPECT_EQ(rb0->digital, 1);
  EXPECT_EQ(m.reg(0x0B) & 0x02, 0) << "a rising edge with INTEDG 0";
  host->SetMillivolts(0);
  m.Steps(2);
  EXPECT_EQ(m.reg(0x0B) & 0x02, 0x02) << "a falling edge";
  EXPECT_EQ(m.reg(0x0D) & 1, 0);
}

TEST(Enh14PortA, OutputPinVoltages) {
  tgx::TargetDescription d;
  ASSERT_TRUE(Describe("PIC16F1827", &d));
  Enh14 m(d);
  ASSERT_TRUE(m.Load("p16f1827", "  movlb 1\n  clrf TRISA\n  movlb 0\n  movlw 0x13\n  movwf PORTA\nloop:\n  bra loop\n"));
  m.Steps(6);
  EXPECT_EQ(m.core().FindPin("RA0")->voltage, 5000);
  EXPECT_EQ(m.core().FindPin("RA2")->voltage, 0);
  EXPECT_EQ(m.core().FindPin("RA4")->voltage, 0) << "open drain";
  // AN0 to AN4 are analog after reset: they drive but read 0.
  EXPECT_EQ(m.reg(0x0C) & 0x17, 0x00);
}

TEST(Enh14Archive, SnapshotRoundTrip) {
  tgx::TargetDescription d;
  ASSERT_TRUE(Describe("PIC16F1827", &d));
  Enh14 m(d);
  ASSERT_TRUE(m.Load("p16f1827", "  movlb 1\n  clrf TRISA\n  movlb 0\n  incf 0x20, f\n  incf 0x20, f\nloop:\n  bra loop\n"));
  m.Steps(4);
  SnapshotStore store;
  ASSERT_TRUE(store.Save(m.core()));
  uint8_t before = m.reg(0x20);
  uint32_t pc = m.core().pc();
  m.Steps(2);
  EXPECT_NE(m.reg(0x20), before);
  EXPECT_TRUE(store.Restore(m.core()));
  EXPECT_EQ(m.reg(0x20), before);
  EXPECT_EQ(m.core().pc(), pc);
}

// Words are decoded when stored: a word the host rewrites runs as its new
// instruction at its next fetch, a word already in the pipeline runs as it
// was fetched, and pipeline words set from outside or restored from a
// snapshot run as what they are.
TEST(Enh14Core, RewrittenWordsRunAtTheirNextFetch) {
  const uint16_t kIncf20 = 0x0AA0;  // incf 0x20, f
  tgx::TargetDescription d;
  ASSERT_TRUE(Describe("PIC16F1827", &d));
  Enh14 m(d);
  ASSERT_TRUE(m.Load("p16f1827", "  movlb 0\n  nop\n  nop\n  nop\n  nop\nloop:\n  bra loop\n"));
  m.Steps(1);  // the word at 1 is in the pipeline now
  m.core().SetProgMem(1, kIncf20);
  m.core().SetProgMem(2, kIncf20);
  m.Steps(2);
  EXPECT_EQ(m.reg(0x20), 1);
  m.core().set_prefetched(kIncf20);
  m.Steps(1);
  EXPECT_EQ(m.reg(0x20), 2);
  m.core().set_prefetched(kIncf20);
  SnapshotStore store;
  ASSERT_TRUE(store.Save(m.core()));
  m.core().set_prefetched(0x0000);
  ASSERT_TRUE(store.Restore(m.core()));
  m.Steps(1);
  EXPECT_EQ(m.reg(0x20), 3);
  m.core().SetProgMem(2, 0x0000);
  m.core().SetPc(2);
  m.Steps(2);
  EXPECT_EQ(m.reg(0x20), 3);
}

TEST(Enh14Setup, PortsHToLAreNotCreated) {
  tgx::TargetDescription d;
  ASSERT_TRUE(Describe("PIC16F1827", &d));
  tgx::Port h;
  h.name = "H";
  h.pinNames = {{"RH0"}, {"RH1"}};
  d.ports.push_back(h);
  Enh14 m(d);
  EXPECT_EQ(m.core().FindPin("RH0"), nullptr);
  EXPECT_EQ(m.core().FindPeripheral("PORTH"), nullptr);
  EXPECT_NE(m.core().FindPeripheral("PORTB"), nullptr);
  EXPECT_NE(m.core().FindPeripheral("InterruptController"), nullptr);
  EXPECT_NE(m.core().FindPeripheral("EEPROM"), nullptr);
}

namespace {
CEnh14Core* g_ticking_core = nullptr;
// At every clock phase: reading the counts brings a deferring timer up to
// date at once, as a ticking one would be.
void ReadCountsEachPhase(int, int) {
  g_ticking_core->map().Peek(0x15);
  g_ticking_core->map().Peek(0x16);
}
void NoWatch(void*, int, CRegister*) {}
// Watches on the registers keep the timers behind them ticking.
void KeepTicking(Enh14& sim, std::initializer_list<uint32_t> registers) {
  sim.core().BeforeObserversChange();
  for (uint32_t a : registers) sim.core().map().at(a)->watch_observers().push_back({nullptr, &NoWatch, 0});
  sim.core().AfterObserversChange();
}
}  // namespace

// Timer0 and Timer1 counting the instruction clock defer their increments
// while nobody looks. The same program run once that way, and once with
// watches on TMR0 and TMR1L (both ticking) and a clock callback that reads
// the counts at every phase, must agree at every point: the program sums the
// counts it finds when it sees each overflow flag, so a flag raised a cycle
// late shows.
TEST(Enh14Timer0, DeferredTimersAgreeWithTickingOnes) {
  tgx::TargetDescription d;
  ASSERT_TRUE(Describe("PIC16F1823", &d));
  const char kBody[] =
      "  movlb 1\n  movlw 0x01\n  movwf OPTION_REG\n  movlb 0\n"  // Timer0 1:4
      "  movlw 0x21\n  movwf T1CON\n"                              // Timer1 1:4
      "loop:\n  btfss INTCON, TMR0IF\n  goto no0\n  movf TMR0, W\n  addwf 0x26, F\n"
      "  bcf INTCON, TMR0IF\n  movf TMR1L, W\n  addwf 0x22, F\n  incf 0x24, F\n"
      "no0:\n  btfss PIR1, TMR1IF\n  goto no1\n  movf TMR1L, W\n  addwf 0x27, F\n"
      "  bcf PIR1, TMR1IF\n  movlw 0xFF\n  movwf TMR1H\n  movf TMR0, W\n  addwf 0x23, F\n  incf 0x25, F\n"
      "no1:\n  incfsz 0x20, F\n  goto loop\n  incf 0x21, F\n"
      "  movlw 0x31\n  btfsc 0x21, 0\n  movlw 0x01\n  movwf T1CON\n"  // Timer1 1:8 or 1:1
      "  movf 0x21, W\n  andlw 0x07\n  btfsc 0x21, 3\n  iorlw 0x08\n"  // a new Timer0 prescaler, none now and then
      "  movlb 1\n  movwf OPTION_REG\n  movlb 0\n"
      "  btfsc 0x21, 2\n  clrf TMR0\n"
      "  goto loop\n";
  Enh14 deferred(d), ticking(d);
  ASSERT_TRUE(deferred.Load("p16f1823", kBody));
  ASSERT_TRUE(ticking.Load("p16f1823", kBody));
  g_ticking_core = &ticking.core();
  ticking.core().clock_callbacks().push_back({&ReadCountsEachPhase, 0});
  KeepTicking(ticking, {0x15, 0x16});
  const uint32_t kAddresses[] = {0x15, 0x16, 0x17, 0x0B, 0x11, 0x20, 0x21, 0x22, 0x23, 0x24, 0x25, 0x26, 0x27};
  for (int checkpoint : {10, 1000, 20000, 70000, 300000}) {
    while (deferred.cycles() < static_cast<uint32_t>(checkpoint)) deferred.Steps(1);
    while (ticking.cycles() < static_cast<uint32_t>(checkpoint)) ticking.Steps(1);
    ASSERT_EQ(deferred.cycles(), ticking.cycles());
    for (uint32_t a : kAddresses) EXPECT_EQ(deferred.reg(a), ticking.reg(a)) << checkpoint << " 0x" << std::hex << a;
  }
  EXPECT_GT(deferred.reg(0x24), 0);
  EXPECT_GT(deferred.reg(0x25), 0);
  g_ticking_core = nullptr;
}

// A deferring Timer0 that overflows again and again with nobody reading or
// writing TMR0 in between works out each next overflow from the one before:
// the loop polls TMR0IF and sums a count of its own passes at each flag, so
// an overflow a tick early or late shows against Timer0 ticking (TMR0
// watched), without a prescaler and through two of them.
TEST(Enh14Timer0, OverflowsWithoutReadsAgreeWithTickingOnes) {
  tgx::TargetDescription d;
  ASSERT_TRUE(Describe("PIC16F1823", &d));
  for (const char* option : {"0x08", "0x00", "0x02"}) {  // 1:1, 1:2, 1:8
    SCOPED_TRACE(option);
    const std::string body = std::string("  movlb 1\n  movlw ") + option + "\n  movwf OPTION_REG\n  movlb 0\n"
                             "loop:\n  incf 0x20, F\n  btfss INTCON, TMR0IF\n  goto loop\n"
                             "  bcf INTCON, TMR0IF\n  movf 0x20, W\n  addwf 0x21, F\n  incf 0x22, F\n  goto loop\n";
    Enh14 deferred(d), ticking(d);
    ASSERT_TRUE(deferred.Load("p16f1823", body));
    ASSERT_TRUE(ticking.Load("p16f1823", body));
    KeepTicking(ticking, {0x15});
    for (int checkpoint : {1000, 20000, 60000}) {
      while (deferred.cycles() < static_cast<uint32_t>(checkpoint)) deferred.Steps(1);
      while (ticking.cycles() < static_cast<uint32_t>(checkpoint)) ticking.Steps(1);
      ASSERT_EQ(deferred.cycles(), ticking.cycles());
      for (uint32_t a : {0x0Bu, 0x15u, 0x20u, 0x21u, 0x22u})
        EXPECT_EQ(deferred.reg(a), ticking.reg(a)) << checkpoint << " 0x" << std::hex << a;
    }
    EXPECT_GT(deferred.reg(0x22), 20);  // overflows seen, fewer than 256
  }
}

// A write to TMR0 holds the count for the two cycles after it and clears a
// partly counted prescaler, as on the device (gpsim agrees): the count read
// every two cycles after a write, first without a prescaler, then at 1:4
// with part of a period counted before the write.
TEST(Enh14Gpsim, Timer0WriteHoldsTheCountAndClearsThePrescaler) {
  std::string body =
      "  org 0\n"
      "  movlb 1\n  movlw 0xD8\n  movwf OPTION_REG\n  movlb 0\n"  // instruction clock, no prescaler
      "  movlw 0xF0\n  movwf TMR0\n";
  std::vector<unsigned> addresses;
  auto reads = [&](unsigned first) {
    for (unsigned a = first; a < first + 6; ++a) {
      char read[48];
      snprintf(read, sizeof read, "  movf TMR0, W\n  movwf 0x%X\n", a);
      body += read;
      addresses.push_back(a);
    }
  };
  reads(0x20);
  body += "  movlb 1\n  movlw 0xD1\n  movwf OPTION_REG\n  movlb 0\n"  // 1:4
          "  nop\n  nop\n  nop\n  nop\n  nop\n"
          "  movlw 0xF0\n  movwf TMR0\n";
  reads(0x28);
  body += "done:\n  bra $\n";
  std::string dir = oracle::FreshFolder(TARVIX_TEST_TMP, "enh14-tmr0-write");
  oracle::ToolResult r = oracle::Assemble(dir, "prog", "p16f1823",
                                          std::string("  #include <p16f1823.inc>\n") + kConfigText + body + "\n  end\n");
  ASSERT_TRUE(r.ok) << r.error << r.output;
  SimrunOutput ours;
  long gpsim_cycles = 0;
  ASSERT_NO_FATAL_FAILURE(RunToDoneAgainstGpsim(dir, 500, 4, addresses, &ours, &gpsim_cycles));
  EXPECT_EQ(ours.values[0x20], 0xF0u) << "held for the two cycles after the write";
  EXPECT_EQ(ours.values[0x21], 0xF1u);
  EXPECT_EQ(ours.values[0x29], 0xF0u) << "the prescaler starts a whole period after the write";
}

// An interrupt is entered as the device does it: the request is sampled
// at the start of an instruction cycle, that instruction completes, and two
// forced NOP cycles follow before the vector's first instruction. gpsim
// enters after one NOP cycle, without executing the instruction it found
// the request at (it executes it after the RETFIE), so its handler starts
// two cycles sooner. Timer0 without a prescaler is written 0xF0 and
// overflows in the cycle that reads it as 0 (the write holds it two cycles);
// a run of one-cycle INCFs shows which instruction the handler interrupted,
// and the handler's read of TMR0 when it started.
TEST(Enh14Interrupts, EntryCompletesTheSampledInstructionThenTwoNopCycles) {
  tgx::TargetDescription d;
  ASSERT_TRUE(Describe("PIC16F1823", &d));
  std::string body =
      "  org 0\n  goto start\n"
      "  org 4\n"
      "  movf 0x70, W\n  movwf 0x71\n"  // the INCFs done when the handler starts
      "  movf TMR0, W\n  movwf 0x72\n"  // TMR0 two cycles into the handler
      "  bcf INTCON, TMR0IF\n  retfie\n"
      "start:\n"
      "  movlb 1\n  movlw 0xD8\n  movwf OPTION_REG\n  movlb 0\n"  // instruction clock, no prescaler
      "  clrf 0x70\n  bsf INTCON, TMR0IE\n  bsf INTCON, GIE\n"
      "  movlw 0xF0\n  movwf TMR0\n";
  for (int i = 0; i < 26; ++i) body += "  incf 0x70, f\n";
  body += "done:\n  bra $\n";
  Enh14 m(d);
  ASSERT_TRUE(m.Load("p16f1823", body));
  for (int i = 0; i < 200 && m.reg(0x70) < 26; ++i) m.Step();
  // The write is followed by two held cycles and 16 counts: TMR0 reads 0
  // in the cycle of the 18th INCF, which sets TMR0IF; the 19th INCF is
  // sampled with the request and completes; two NOP cycles; the handler.
  EXPECT_EQ(m.reg(0x71), 19);
  EXPECT_EQ(m.reg(0x72), 6);  // read six cycles after the overflow
  EXPECT_EQ(m.reg(0x70), 26);
}

// The run of whole instructions ends the cycles of its calm loop that store
// to an interrupt input itself, and the interrupt entry ticks the
// controller at once: run that way, in batches of changing length, a
// program with Timer0 and Timer2 interrupts agrees at every batch's end
// with the same program stepped an instruction at a time. The main loop
// sets an enable bit and GIE while their flags may be set already and
// clears them again, and the handler takes one flag per entry, so that a
// RETFIE may find the other pending; with GIE set it also clears the
// flags, which may have been raised in the cycle before.
TEST(Enh14Interrupts, CalmRunEntersAsSteppedInstructionsDo) {
  tgx::TargetDescription d;
  ASSERT_TRUE(Describe("PIC16F1823", &d));
  const char kBody[] =
      "  org 0\n  goto start\n"
      "  org 4\n  incf 0x70, f\n"
      "  banksel PIR1\n  btfss PIR1, TMR2IF\n  bra no2\n  bcf PIR1, TMR2IF\n  incf 0x71, f\n  retfie\n"
      "no2:\n  btfss INTCON, TMR0IF\n  retfie\n  bcf INTCON, TMR0IF\n  incf 0x72, f\n  retfie\n"
      "start:\n  banksel OPTION_REG\n  clrf OPTION_REG\n"  // Timer0 on the instruction clock, 1:2
      "  banksel PR2\n  movlw 0x0D\n  movwf PR2\n  movlw 0x04\n  movwf T2CON\n"
      "  bsf INTCON, TMR0IE\n  bsf INTCON, PEIE\n  bsf INTCON, GIE\n"
      "loop:\n  banksel PIE1\n  bsf PIE1, TMR2IE\n  incf 0x73, f\n  bcf INTCON, GIE\n"
      "  btfsc 0x74, 0\n  nop\n  btfsc 0x74, 1\n  goto $+1\n"
      "  bsf INTCON, GIE\n  bcf INTCON, TMR0IF\n  bcf PIR1, TMR2IF\n  bcf PIE1, TMR2IE\n"
      "  btfsc 0x74, 2\n  bcf INTCON, GIE\n  incf 0x74, f\n"
      "  btfss INTCON, GIE\n  bsf INTCON, GIE\n  goto loop\n";
  Enh14 calm(d), stepped(d);
  ASSERT_TRUE(calm.Load("p16f1823", kBody));
  ASSERT_TRUE(stepped.Load("p16f1823", kBody));
  ExpectCalmRunAsStepped(calm, stepped,
                         {0x03, 0x08, 0x0B, 0x11, 0x15, 0x1A, 0x91, 0x70, 0x71, 0x72, 0x73, 0x74},
                         0x71, 0x72);
}

// A flag the program sets itself requests the interrupt at the end of the
// cycle after the store, not at the end of its own: the calm run, which
// ends the cycles of such stores itself, enters at the cycle a stepped run
// does, whether the next instruction is a one-cycle one or a jump. The
// main loop sets TMR0IF (Timer0 itself overflows seldom, at 1:256) before
// an instruction of each kind while Timer2 interrupts it as well.
TEST(Enh14Interrupts, CalmRunEntersOnAFlagTheProgramSetsAsSteppedInstructionsDo) {
  tgx::TargetDescription d;
  ASSERT_TRUE(Describe("PIC16F1823", &d));
  const char kBody[] =
      "  org 0\n  goto start\n"
      "  org 4\n  incf 0x70, f\n"
      "  banksel PIR1\n  btfss PIR1, TMR2IF\n  bra no2\n  bcf PIR1, TMR2IF\n  incf 0x71, f\n  retfie\n"
      "no2:\n  btfss INTCON, TMR0IF\n  retfie\n  bcf INTCON, TMR0IF\n  incf 0x72, f\n  retfie\n"
      "start:\n  banksel OPTION_REG\n  movlw 0x07\n  movwf OPTION_REG\n"  // Timer0 1:256
      "  banksel PR2\n  movlw 0x1D\n  movwf PR2\n  movlw 0x04\n  movwf T2CON\n"
      "  banksel PIE1\n  bsf PIE1, TMR2IE\n"
      "  bsf INTCON, TMR0IE\n  bsf INTCON, PEIE\n  bsf INTCON, GIE\n"
      "loop:\n  incf 0x73, f\n  btfsc 0x73, 0\n  bsf INTCON, TMR0IF\n  btfsc 0x73, 1\n  goto set_and_jump\n"
      "  bsf INTCON, TMR0IF\n  goto loop\n"
      "set_and_jump:\n  bsf INTCON, TMR0IF\n  goto loop\n";
  Enh14 calm(d), stepped(d);
  ASSERT_TRUE(calm.Load("p16f1823", kBody));
  ASSERT_TRUE(stepped.Load("p16f1823", kBody));
  ExpectCalmRunAsStepped(calm, stepped, {0x03, 0x08, 0x0B, 0x11, 0x15, 0x1A, 0x91, 0x70, 0x71, 0x72, 0x73},
                         0x71, 0x72);
}

// Per machine and observed register: the calls, and the sum of the clocks
// they came at.
const CEnh14Core* g_entry_cores[2] = {};
int g_entry_calls[2][3] = {};
int64_t g_entry_clocks[2][3] = {};
void CountEntryCall(int, int user, int extra) {
  ++g_entry_calls[user][extra];
  g_entry_clocks[user][extra] += g_entry_cores[user]->clock();
}

// The host observes each register of `observed` on both machines: machine 0
// is the calm one, 1 the stepped one.
void ObserveEntryCalls(Enh14& calm, Enh14& stepped, const std::vector<uint32_t>& observed) {
  Enh14* machines[2] = {&calm, &stepped};
  for (int m = 0; m < 2; ++m) {
    CEnh14Core& core = machines[m]->core();
    g_entry_cores[m] = &core;
    core.BeforeObserversChange();
    for (size_t k = 0; k < observed.size(); ++k) {
      core.map().at(observed[k])->host_callbacks().push_back(
          HostCallback{observed[k], &CountEntryCall, m, static_cast<int>(k)});
      g_entry_calls[m][k] = 0;
      g_entry_clocks[m][k] = 0;
    }
    core.AfterObserversChange();
  }
}

// Both machines told the host of each observed register as often, at the
// same cycles, and often enough to mean something.
void ExpectSameEntryCalls(size_t observed) {
  for (size_t k = 0; k < observed; ++k) {
    EXPECT_EQ(g_entry_calls[0][k], g_entry_calls[1][k]) << "register " << k;
    EXPECT_EQ(g_entry_clocks[0][k], g_entry_clocks[1][k]) << "register " << k;
    EXPECT_GT(g_entry_calls[0][k], 100) << "register " << k;
  }
}

// The calm run enters an interrupt at the end of the cycle whose tick finds
// the request, and runs the two forced cycles after it there unless the
// entry leaves work for the end of its cycle or a peripheral falls due in
// them. Timer0 and Timer2 fall due at every place in the loop and the
// handler, the forced cycles among them, and the requests come at jumps
// and at one-cycle instructions. The host hears each observed register
// change as often as a stepped run tells it, at the same cycles: the
// shadow W, STKPTR and INTCON, which change at each entry (INTCON at each
// RETFIE too), and PIR1 alone, whose flags the timers raise, in the forced
// cycles as well.
TEST(Enh14Interrupts, CalmRunEntersWithObservedRegistersAsSteppedInstructionsDo) {
  tgx::TargetDescription d;
  ASSERT_TRUE(Describe("PIC16F1823", &d));
  const char kBody[] =
      "  org 0\n  goto start\n"
      "  org 4\n  btfss INTCON, TMR0IF\n  bra no0\n  bcf INTCON, TMR0IF\n  incf 0x72, f\n"
      "no0:\n  banksel PIR1\n  btfss PIR1, TMR2IF\n  bra no2\n  bcf PIR1, TMR2IF\n  incf 0x71, f\n"
      "no2:\n  movlw 0x5A\n  movlp 0x03\n  retfie\n"
      "start:\n  banksel OPTION_REG\n  clrf OPTION_REG\n"  // Timer0 on the instruction clock, 1:2
      "  banksel PR2\n  movlw 0x2E\n  movwf PR2\n  movlw 0x04\n  movwf T2CON\n"
      "  banksel PIE1\n  bsf PIE1, TMR2IE\n  bsf INTCON, TMR0IE\n  bsf INTCON, PEIE\n  bsf INTCON, GIE\n"
      "  movlp 0\n"
      "loop:\n  incfsz 0x70, f\n  goto next\n  incf 0x73, f\n"
      "next:\n  movf 0x70, w\n  goto loop\n";
  const std::vector<uint32_t> kObserved[] = {{0xFE5, 0xFED, 0x0B}, {0x11}};
  for (const std::vector<uint32_t>& observed : kObserved) {
    SCOPED_TRACE(testing::Message() << "observing 0x" << std::hex << observed[0]);
    Enh14 calm(d), stepped(d);
    ASSERT_TRUE(calm.Load("p16f1823", kBody));
    ASSERT_TRUE(stepped.Load("p16f1823", kBody));
    ObserveEntryCalls(calm, stepped, observed);
    ExpectCalmRunAsStepped(calm, stepped, {0x03, 0x08, 0x0A, 0x0B, 0x11, 0x70, 0x71, 0x72, 0x73, 0xFE4, 0xFE5, 0xFED},
                           0x71, 0x72);
    ExpectSameEntryCalls(observed.size());
  }
}

// The calm run takes and stores the bytes of the file registers and PCLATH
// while nobody observes them, and goes the long way for a register the host
// observes: run on PIC16F1829, whose 8K words have four pages, a loop whose
// CALLs and GOTOs reach other pages through PCLATH, set by MOVLP and by
// MOVWF, while Timer0 and Timer2 interrupt it, agrees with the same program
// stepped, and the host hears each change of an observed general-purpose
// register and of PCLATH (which leaves the core registers no longer plain)
// at the same cycles.
TEST(Enh14Core, CalmRunKeepsFileRegistersAndPagesAsSteppedInstructionsDo) {
  tgx::TargetDescription d;
  ASSERT_TRUE(Describe("PIC16F1829", &d));
  const char kBody[] =
      "  org 0\n  goto start\n"
      "  org 4\n  banksel PIR1\n  btfss PIR1, TMR2IF\n  bra no2\n  bcf PIR1, TMR2IF\n  incf 0x71, f\n"
      "no2:\n  btfss INTCON, TMR0IF\n  retfie\n  bcf INTCON, TMR0IF\n  incf 0x72, f\n  retfie\n"
      "start:\n  banksel OPTION_REG\n  clrf OPTION_REG\n"  // Timer0 on the instruction clock, 1:2
      "  banksel PR2\n  movlw 0x1B\n  movwf PR2\n  movlw 0x04\n  movwf T2CON\n"
      "  banksel PIE1\n  bsf PIE1, TMR2IE\n  bsf INTCON, TMR0IE\n  bsf INTCON, PEIE\n  bsf INTCON, GIE\n"
      "  movlb 0\n"
      "loop:\n  incf 0x20, f\n  movf 0x20, w\n  andlw 0x03\n  movwf 0x21\n"
      "  movlp high(far)\n  call far\n  movlw high(loop)\n  movwf PCLATH\n"
      "  btfsc 0x21, 0\n  goto loop\n  decfsz 0x22, f\n  goto loop\n  incf 0x23, f\n  goto loop\n"
      "  org 0x0A00\nfar:\n  incf 0x24, f\n  btfss 0x21, 1\n  return\n  movlp high(farther)\n  goto farther\n"
      "  org 0x1C00\nfarther:\n  swapf 0x24, w\n  addwf 0x25, f\n  movlw high(far)\n  movwf PCLATH\n  return\n";
  const std::vector<uint32_t> kObserved[] = {{}, {0x20}, {0x0A}};
  for (const std::vector<uint32_t>& observed : kObserved) {
    SCOPED_TRACE(testing::Message() << "observing " << observed.size() << " register(s)");
    Enh14 calm(d), stepped(d);
    ASSERT_TRUE(calm.Load("p16f1829", kBody));
    ASSERT_TRUE(stepped.Load("p16f1829", kBody));
    ObserveEntryCalls(calm, stepped, observed);
    ExpectCalmRunAsStepped(calm, stepped, {0x03, 0x08, 0x0A, 0x0B, 0x11, 0x20, 0x21, 0x22, 0x23, 0x24, 0x25, 0x71, 0x72},
                           0x71, 0x72);
    EXPECT_GT(calm.reg(0x23), 0) << "the loop's DECFSZ skipped";
    ExpectSameEntryCalls(observed.size());
  }
}

// Timer0, Timer1 and Timer2 fall due every 256 cycles, at clocks that come
// together, cross and part as the main loop writes TMR0 with a count that
// moves on by 3 each time: the core then catches up one peripheral due
// alone, several due at the same clock, and one whose due clock another's
// catch-up or a write has put before the rest. Deferring in a calm run,
// the three agree at every batch's end with the same program stepped while
// watches on TMR0, TMR1L and TMR2 keep them ticking: the handler counts
// each flag and sums the counts it finds, so that a flag raised a cycle
// early or late shows.
TEST(Enh14Interrupts, TimersDueTogetherAgreeWithTickingOnes) {
  tgx::TargetDescription d;
  ASSERT_TRUE(Describe("PIC16F1823", &d));
  const char kBody[] =
      "  org 0\n  goto start\n"
      "  org 4\n  movf TMR0, W\n  addwf 0x70, f\n  movf TMR2, W\n  addwf 0x71, f\n"
      "  btfss INTCON, TMR0IF\n  bra no0\n  bcf INTCON, TMR0IF\n  incf 0x72, f\n"
      "no0:\n  banksel PIR1\n  btfss PIR1, TMR2IF\n  bra no2\n  bcf PIR1, TMR2IF\n  incf 0x73, f\n"
      "no2:\n  btfss PIR1, TMR1IF\n  retfie\n  bcf PIR1, TMR1IF\n  movlw 0xFF\n  movwf TMR1H\n  incf 0x74, f\n"
      "  retfie\n"
      "start:\n  banksel OPTION_REG\n  movlw 0x08\n  movwf OPTION_REG\n"  // Timer0 on the instruction clock, 1:1
      "  bsf PIE1, TMR1IE\n  bsf PIE1, TMR2IE\n"
      "  banksel PR2\n  movlw 0xFF\n  movwf PR2\n  movlw 0x04\n  movwf T2CON\n"
      "  movlw 0xFF\n  movwf TMR1H\n  movlw 0x01\n  movwf T1CON\n"
      "  bsf INTCON, TMR0IE\n  bsf INTCON, PEIE\n  bsf INTCON, GIE\n"
      "loop:\n  incf 0x75, f\n  btfss STATUS, Z\n  goto loop\n"
      "  movlw 3\n  addwf 0x76, f\n  movf 0x76, W\n  movwf TMR0\n  goto loop\n";
  Enh14 calm(d), ticking(d);
  ASSERT_TRUE(calm.Load("p16f1823", kBody));
  ASSERT_TRUE(ticking.Load("p16f1823", kBody));
  KeepTicking(ticking, {0x15, 0x16, 0x1A});
  ExpectCalmRunAsStepped(calm, ticking, {0x0B, 0x11, 0x15, 0x16, 0x17, 0x1A, 0x70, 0x71, 0x72, 0x73, 0x74, 0x76}, 0x73,
                         0x72);
}
