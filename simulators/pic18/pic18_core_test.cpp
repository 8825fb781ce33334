// PIC18 execution, checked on programs assembled by gpasm: flag and cycle
// cases computed by hand, and whole programs compared with gpsim.
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "core/device_setup.h"
#include "core/simulator.h"
#include "intel_hex.h"
#include "pic18/pic18_core.h"
#include "platform/platform.h"
#include "support/gputils_oracle.h"

using namespace tarvix;
using namespace tarvix::sim;

namespace {

// The registers of a PIC18F452 that the core and these programs use, with
// six banks of RAM and the access bank split at 0x7F.
tgx::TargetDescription Pic18Description() {
  tgx::TargetDescription d;
  d.instructionSet = tgx::PIC18;
  d.programMemoryStart = 0;
  d.programMemoryEnd = 0x7FFF;
  d.stackDepth.Set(31);
  d.accessBankSplit.Set(0x7F);
  struct Sfr {
    const char* name;
    uint32_t address;
    std::vector<const char*> bits;  // bit 7 first
  };
  const Sfr sfrs[] = {
      {"TOSU", 0xFFF, {}}, {"TOSH", 0xFFE, {}}, {"TOSL", 0xFFD, {}}, {"STKPTR", 0xFFC, {}},
      {"PCLATU", 0xFFB, {}}, {"PCLATH", 0xFFA, {}}, {"PCL", 0xFF9, {}},
      {"TBLPTRU", 0xFF8, {}}, {"TBLPTRH", 0xFF7, {}}, {"TBLPTRL", 0xFF6, {}}, {"TABLAT", 0xFF5, {}},
      {"PRODH", 0xFF4, {}}, {"PRODL", 0xFF3, {}},
      {"INTCON", 0xFF2, {"GIE_GIEH", "PEIE_GIEL", "TMR0IE", "INT0IE", "RBIE", "TMR0IF", "INT0IF", "RBIF"}},
      {"INTCON2", 0xFF1, {}}, {"INTCON3", 0xFF0, {}},
      {"INDF0", 0xFEF, {}}, {"POSTINC0", 0xFEE, {}}, {"POSTDEC0", 0xFED, {}}, {"PREINC0", 0xFEC, {}},
      {"PLUSW0", 0xFEB, {}}, {"FSR0H", 0xFEA, {}}, {"FSR0L", 0xFE9, {}}, {"WREG", 0xFE8, {}},
      {"INDF1", 0xFE7, {}}, {"POSTINC1", 0xFE6, {}}, {"POSTDEC1", 0xFE5, {}}, {"PREINC1", 0xFE4, {}},
      {"PLUSW1", 0xFE3, {}}, {"FSR1H", 0xFE2, {}}, {"FSR1L", 0xFE1, {}}, {"BSR", 0xFE0, {}},
      {"INDF2", 0xFDF, {}}, {"POSTINC2", 0xFDE, {}}, {"POSTDEC2", 0xFDD, {}}, {"PREINC2", 0xFDC, {}},
      {"PLUSW2", 0xFDB, {}}, {"FSR2H", 0xFDA, {}}, {"FSR2L", 0xFD9, {}},
      {"STATUS", 0xFD8, {"", "", "", "N", "OV", "Z", "DC", "C"}},
      {"RCON", 0xFD0, {"IPEN", "", "", "RI", "TO", "PD", "POR", "BOR"}},
      {"LATA", 0xF89, {}}, {"PORTA", 0xF80, {}},
  };
  for (const Sfr& s : sfrs) {
    tgx::SfRegisterInfo info;
    info.name = s.name;
    info.addresses = {s.address};
    for (const char* b : s.bits) info.bitNames.push_back({b});
    d.sfRegisters.push_back(info);
  }
  tgx::GpRegisterInfo ram;
  ram.addresses = {0x000};
  ram.size.Set(0x600);
  d.gpRegisters.push_back(ram);
  return d;
}

class Pic18 {
 public:
  Pic18() : sim_(std::unique_ptr<CTargetCore>(new CPic18Core())) {
    core_ = static_cast<CPic18Core*>(&sim_.core());
    BuildDevice(Pic18Description(), *core_);
    core_->SetUpCore();
  }

  // Assembles the program with gpasm and loads it; false with the reason.
  ::testing::AssertionResult Load(const std::string& name, const std::string& body) {
    dir_ = oracle::FreshFolder(TARVIX_TEST_TMP, "pic18-" + name);
    oracle::ToolResult r = oracle::Assemble(dir_, "prog", "p18f452", "  #include <p18f452.inc>\n  radix hex\n" + body + "\n  end\n");
    if (!r.ok) return ::testing::AssertionFailure() << r.error;
    std::map<uint32_t, uint16_t> words;
    std::string error;
    if (!ReadHexFileWords(dir_ + "/prog.hex", &words, &error)) return ::testing::AssertionFailure() << error;
    for (const auto& w : words) {
      core_->SetProgMem(w.first, w.second);
    }
    core_->PowerOnResetCore();
    return ::testing::AssertionSuccess();
  }

  void Steps(int n) {
    for (int i = 0; i < n; ++i) sim_.StepInstruction();
  }
  // Runs until the next instruction is at `address` (bounded).
  bool RunTo(uint32_t address, int limit = 100000) {
    for (int i = 0; i < limit; ++i) {
      if (core_->pc() == address && core_->prefetched() != -1) return true;
      sim_.StepInstruction();
    }
    return false;
  }
  uint8_t reg(uint32_t a) { return static_cast<uint8_t>(core_->map().Peek(a)); }
  uint8_t w() { return reg(0xFE8); }
  uint8_t status() { return reg(0xFD8) & 0x1F; }
  uint32_t cycles() { return static_cast<uint32_t>(core_->clock()) / 4; }
  const std::string& dir() const { return dir_; }
  CPic18Core& core() { return *core_; }

 private:
  CSimulator sim_;
  CPic18Core* core_;
  std::string dir_;
};

const uint8_t C = 1, DC = 2, Z = 4, OV = 8, N = 16;

}  // namespace

TEST(Pic18Execution, FlagCases) {
  struct Case {
    const char* name;
    const char* program;
    int steps;
    uint32_t address;  // register checked (0xFE8 for W)
    uint8_t value;
    uint8_t flags;
  } cases[] = {
      {"addwf", "  movlw 80\n  movwf 20,0\n  addwf 20,1,0", 3, 0x20, 0x00, C | Z | OV},
      {"subwf", "  movlw 37\n  movwf 20,0\n  subwf 20,1,0", 3, 0x20, 0x00, Z | C | DC},
      {"decf", "  clrf 20,0\n  decf 20,1,0", 2, 0x20, 0xFF, N},
      {"negf_ff", "  setf 20,0\n  negf 20,0", 2, 0x20, 0x01, 0},
      {"negf_80", "  movlw 80\n  movwf 20,0\n  negf 20,0", 3, 0x20, 0x80, DC | OV | N},
      {"mullw", "  movlw 0x12\n  mullw 0x10", 2, 0xFE8, 0x12, 0},
      {"mullw_prod", "  movlw 0x12\n  mullw 0x10", 2, 0xFF3, 0x20, 0},
      {"incf_7f", "  movlw 7F\n  movwf 20,0\n  incf 20,1,0", 3, 0x20, 0x80, OV | N | DC},
      {"rlcf", "  bsf 0xFD8,0,0\n  movlw 80\n  movwf 20,0\n  rlcf 20,1,0", 4, 0x20, 0x01, C},
      {"clrf_z", "  movlw 1\n  addlw 0xFF\n  movlw 5\n  clrf 20,0", 4, 0x20, 0x00, C | DC | Z},
      {"sublw", "  movlw 3\n  sublw 2", 2, 0xFE8, 0xFF, N},
      {"daw", "  movlw 0x39\n  addlw 0x48\n  daw", 3, 0xFE8, 0x87, DC | OV | N},
      // A carry that comes in stays set (multi-byte BCD sums).
      {"daw_carry_in", "  movlw 0x99\n  bsf 0xFD8,0,0\n  daw", 3, 0xFE8, 0xF9, C},
      {"daw_carry_kept", "  movlw 0x05\n  bsf 0xFD8,0,0\n  daw", 3, 0xFE8, 0x65, C},
  };
  for (const Case& c : cases) {
    Pic18 m;
    ASSERT_TRUE(m.Load(c.name, c.program)) << c.name;
    // The cycle that fills the pipeline after reset belongs to the first step.
    m.Steps(c.steps);
    EXPECT_EQ(m.reg(c.address), c.value) << c.name;
    EXPECT_EQ(m.status(), c.flags) << c.name;
  }
}

TEST(Pic18Execution, AccessBankAboveTheSplitAddressesSfrs) {
  Pic18 m;
  ASSERT_TRUE(m.Load("access", "  movlw 0x44\n  movwf 0x89,0\n  movwf 0x60,0\nhere:\n  bra here"));
  m.Steps(4);
  EXPECT_EQ(m.reg(0xF89), 0x44);  // LATA through the access bank
  EXPECT_EQ(m.reg(0x60), 0x44);   // 0x60 is below the split: RAM
}

TEST(Pic18Execution, CallFastAndReturnFastRestoreContext) {
  Pic18 m;
  ASSERT_TRUE(m.Load("fast",
                     "  movlb 2\n  movlw 0x55\n  bsf 0xFD8,0,0\n  call sub, 1\n  bra $\n"
                     "sub:\n  movlb 5\n  movlw 0\n  addlw 0\n  return 1"));
  m.Steps(3 + 1 + 4);
  EXPECT_EQ(m.w(), 0x55);
  EXPECT_EQ(m.reg(0xFE0), 2);
  EXPECT_EQ(m.status(), C);
}

TEST(Pic18Execution, SkipOverTwoWordInstructionTakesThreeCycles) {
  Pic18 m;
  ASSERT_TRUE(m.Load("skip", "  movlw 1\n  movwf 20,0\n  decfsz 20,1,0\n  goto 0x100\n  nop\ndone:\n  bra done"));
  m.Steps(2);
  uint32_t before = m.cycles();
  m.Steps(1);
  EXPECT_EQ(m.cycles() - before, 3u);
  EXPECT_EQ(m.core().pc(), 0xAu);
}

TEST(Pic18Execution, PostIncrementMovesFsrOncePerInstruction) {
  Pic18 m;
  ASSERT_TRUE(m.Load("postinc",
                     "  lfsr 0, 0x100\n  movlw 7\n  movwf POSTINC0,0\n  movwf POSTINC0,0\n"
                     "  lfsr 0, 0x100\n  incf POSTINC0,1,0\n  movf POSTINC0,0,0\nhere:\n  bra here"));
  ASSERT_TRUE(m.RunTo(0x12));
  EXPECT_EQ(m.reg(0x100), 8);
  EXPECT_EQ(m.reg(0x101), 7);
  EXPECT_EQ(m.w(), 7);
  EXPECT_EQ(m.reg(0xFE9), 0x02);  // FSR0L
  EXPECT_EQ(m.reg(0xFEA), 0x01);
}

TEST(Pic18Execution, TableReadPostIncrementAdvancesThePointer) {
  Pic18 m;
  ASSERT_TRUE(m.Load("tblrd",
                     "  movlw low table\n  movwf TBLPTRL,0\n  movlw high table\n  movwf TBLPTRH,0\n"
                     "  clrf TBLPTRU,0\n  tblrd*+\n  movff TABLAT, 0x20\n  tblrd*+\n  movff TABLAT, 0x21\n"
                     "here:\n  bra here\ntable:\n  db 0x12, 0x34"));
  ASSERT_TRUE(m.RunTo(0x16));
  EXPECT_EQ(m.reg(0x20), 0x12);
  EXPECT_EQ(m.reg(0x21), 0x34);
}

void IgnoreCall(int, int, int) {}

// Each form of TBLRD moves the pointer as it says, across the carries of
// its bytes and around the 22-bit range, whether its registers are plain
// or observed (which takes the way through their hooks and observers).
TEST(Pic18Execution, TableReadFormsAgreeWithTheirRegistersPlainOrObserved) {
  const std::string program =
      "  movlw low table\n  movwf TBLPTRL,0\n  movlw high table\n  movwf TBLPTRH,0\n  clrf TBLPTRU,0\n"
      "  tblrd*+\n  movff TABLAT, 0x20\n  tblrd*\n  movff TABLAT, 0x21\n  tblrd+*\n  movff TABLAT, 0x22\n"
      "  tblrd*-\n  movff TABLAT, 0x23\n  tblrd*\n  movff TABLAT, 0x24\n"
      "  setf TBLPTRL,0\n  clrf TBLPTRH,0\n  tblrd+*\n  movff TBLPTRH, 0x25\n"
      "  clrf TBLPTRL,0\n  clrf TBLPTRH,0\n  tblrd*-\n  movff TBLPTRU, 0x26\n  movff TBLPTRH, 0x27\n"
      "  movff TBLPTRL, 0x28\n  tblrd+*\n  movff TBLPTRU, 0x29\n  movff TBLPTRL, 0x2A\n"
      "here:\n  bra here\ntable:\n  db 0x11, 0x22, 0x33, 0x44";
  std::vector<uint8_t> seen[2];
  for (int observed = 0; observed < 2; ++observed) {
    Pic18 m;
    ASSERT_TRUE(m.Load(observed ? "tblrd-observed" : "tblrd-plain", program));
    if (observed) {
      m.core().BeforeObserversChange();
      m.core().map().at(0xFF6)->host_callbacks().push_back(HostCallback{0xFF6, &IgnoreCall, 0, 0});
      m.core().AfterObserversChange();
    }
    m.Steps(30);
    for (uint32_t a = 0x20; a <= 0x2A; ++a) seen[observed].push_back(m.reg(a));
  }
  const std::vector<uint8_t> expected = {0x11, 0x22, 0x33, 0x33, 0x22, 0x01, 0x3F, 0xFF, 0xFF, 0x00, 0x00};
  EXPECT_EQ(seen[0], expected);
  EXPECT_EQ(seen[1], expected);
}

TEST(Pic18Execution, ResetInstructionRestartsAtZero) {
  Pic18 m;
  ASSERT_TRUE(m.Load("reset", "  incf 20,1,0\n  reset"));
  m.Steps(2);
  EXPECT_EQ(m.core().pc(), 0u);
  EXPECT_EQ(m.reg(0x20), 0);  // a reset clears the registers
  m.Steps(1);
  EXPECT_EQ(m.reg(0x20), 1);
}

int g_pcl_calls = 0;
void CountPclCall(int, int, int) { ++g_pcl_calls; }

// PCL shows the PC's low byte to every reader, and an observer hears of
// each change and of nothing else, also when it comes back while PCL holds
// the byte before the one it held when the observer left.
TEST(Pic18Execution, PclShowsThePcAndItsObserversHearEachChange) {
  Pic18 m;
  ASSERT_TRUE(m.Load("pcl", "top:\n  nop\n  nop\n  bra top"));
  CRegister* pcl = m.core().map().at(0xFF9);
  const HostCallback callback{0xFF9, &CountPclCall, 0, 0};
  auto observe = [&](bool on) {
    m.core().BeforeObserversChange();
    if (on)
      pcl->host_callbacks().push_back(callback);
    else
      RemoveFirst(pcl->host_callbacks(), callback);
    m.core().AfterObserversChange();
  };
  auto step_until_pcl = [&](uint8_t value) {
    for (int i = 0; i < 20 && m.reg(0xFF9) != value; ++i) m.Steps(1);
    ASSERT_EQ(m.reg(0xFF9), value);
  };
  auto expect_each_change_heard = [&] {
    for (int i = 0; i < 12; ++i) {
      uint8_t before = m.reg(0xFF9);
      int calls = g_pcl_calls;
      m.Steps(1);
      uint8_t after = m.reg(0xFF9);
      EXPECT_EQ(after, static_cast<uint8_t>(m.core().pc())) << "step " << i;
      EXPECT_EQ(g_pcl_calls - calls, after != before ? 1 : 0) << "step " << i;
    }
  };
  m.Steps(3);
  observe(true);
  expect_each_change_heard();
  step_until_pcl(4);
  observe(false);
  step_until_pcl(2);
  observe(true);
  expect_each_change_heard();
}

// The address of the program's last "bra done" (it branches to itself).
static void FindDone(const std::string& dir, uint32_t* done) {
  oracle::ToolResult d = oracle::Disassemble(dir + "/prog.hex", "p18f452");
  ASSERT_TRUE(d.ok) << d.error;
  for (const auto& w : oracle::DisassembledWords(d.output))
    if (w.second == 0xD7FF) *done = w.first;
  ASSERT_NE(*done, 0u);
}

// The same gpasm-built program in gpsim and in our core: equal RAM, W and
// STATUS at the final loop, and equal cycle counts to reach it (our count
// has one more: the cycle that fills the pipeline after reset).
// Words are decoded when stored: a word the host rewrites runs as its new
// instruction at its next fetch, a word already in the pipeline runs as it
// was fetched, and pipeline words set from outside or restored from a
// snapshot run as what they are.
TEST(Pic18Execution, RewrittenWordsRunAtTheirNextFetch) {
  const uint16_t kIncf20 = 0x2A20;  // incf 0x20, 1, 0
  Pic18 m;
  ASSERT_TRUE(m.Load("rewrite", "  nop\n  nop\n  nop\n  nop\n  nop\n  nop\nhere:\n  bra here"));
  m.Steps(1);  // the word at 2 is in the pipeline now
  m.core().SetProgMem(2, kIncf20);
  m.core().SetProgMem(4, kIncf20);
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
  // Back to a NOP: the slot's decoding follows its word both ways.
  m.core().SetProgMem(4, 0x0000);
  m.core().SetPc(4);
  m.Steps(2);
  EXPECT_EQ(m.reg(0x20), 3);
}

// Past the device's words the PC runs through 0xFFFF (a NOP) up to the
// top of its range and wraps to 0.
TEST(Pic18Execution, PcPastTheProgramMemoryRunsNopsAndWraps) {
  Pic18 m;
  ASSERT_TRUE(m.Load("reach", "  incf 20,1,0\nhere:\n  bra here"));
  m.core().SetPc(0xFFFF8);
  ASSERT_TRUE(m.RunTo(0, 8));
  EXPECT_EQ(m.reg(0x20), 0);
  m.Steps(1);
  EXPECT_EQ(m.reg(0x20), 1);
  EXPECT_EQ(m.core().GetProgMemAccessCount(0), 1u);
}

TEST(Pic18Execution, MatchesGpsimOnAMixedProgram) {
  const std::string program =
      "  movlw 0x9C\n  movwf 0x20,0\n  movlw 0x47\n  addwf 0x20,0,0\n  movwf 0x21,0\n"
      "  addwfc 0x20,1,0\n  subwf 0x20,0,0\n  movwf 0x22,0\n  subfwb 0x21,1,0\n  subwfb 0x20,1,0\n"
      "  comf 0x20,0,0\n  movwf 0x23,0\n  iorwf 0x21,0,0\n  xorwf 0x22,1,0\n  andwf 0x21,1,0\n"
      "  rrcf 0x22,1,0\n  rlcf 0x23,1,0\n  rrncf 0x20,1,0\n  rlncf 0x21,1,0\n  swapf 0x22,1,0\n"
      "  movlw 0x12\n  mulwf 0x23,0\n  movff PRODL, 0x24\n  movff PRODH, 0x25\n"
      "  lfsr 1, 0x130\n  movlw 3\n  movwf 0x26,0\n"
      "loop:\n  movf 0x26,0,0\n  movwf POSTINC1,0\n  rcall twice\n  decfsz 0x26,1,0\n  bra loop\n"
      "  movlb 1\n  movf 0x30,0,1\n  addwf 0x31,0,1\n  addwf 0x32,0,1\n  movwf 0x27,0\n"
      "  btg 0x27,3,0\n  bsf 0x27,7,0\n  bcf 0x27,0,0\n  btfsc 0x27,7,0\n  incf 0x28,1,0\n"
      "  btfss 0x27,0,0\n  incf 0x28,1,0\n  cpfseq 0x28,0\n  setf 0x29,0\n  tstfsz 0x29,0\n"
      "  negf 0x29,0\n  movlw 0x99\n  cpfsgt 0x27,0\n  nop\n  cpfslt 0x27,0\n  nop\n"
      "  infsnz 0x2A,1,0\n  dcfsnz 0x2B,1,0\n  decf 0x2C,1,0\n"
      "  movlw 0x40\n  addlw 0x40\n  bov over\n  clrf 0x2D,0\nover:\n  bnn done\n  setf 0x2E,0\n"
      "done:\n  bra done\n"
      "twice:\n  rlncf POSTDEC1,1,0\n  movf POSTINC1,0,0\n  return 0";
  Pic18 m;
  ASSERT_TRUE(m.Load("gpsim", program));
  uint32_t done = 0;
  ASSERT_NO_FATAL_FAILURE(FindDone(m.dir(), &done));
  ASSERT_TRUE(m.RunTo(done));
  uint32_t our_cycles = m.cycles();

  std::vector<unsigned> addresses;
  for (unsigned a = 0x20; a <= 0x2E; ++a) addresses.push_back(a);
  for (unsigned a = 0x130; a <= 0x132; ++a) addresses.push_back(a);
  addresses.push_back(0xFD8);
  addresses.push_back(0xFE1);
  oracle::SimulationResult g = oracle::Simulate(m.dir() + "/prog.hex", "p18f452", our_cycles + 40, addresses);
  ASSERT_TRUE(g.ok) << g.error;
  for (unsigned a : addresses) {
    uint8_t ours = a == 0xFD8 ? m.status() : m.reg(a);
    uint8_t theirs = static_cast<uint8_t>(a == 0xFD8 ? (g.memory[a] & 0x1F) : g.memory[a]);
    EXPECT_EQ(ours, theirs) << "address 0x" << std::hex << a;
  }
  EXPECT_EQ(m.w(), g.w);
  EXPECT_EQ(g.pc, done);
  long gpsim_cycles = oracle::CyclesToReach(m.dir() + "/prog.hex", "p18f452", done);
  ASSERT_GT(gpsim_cycles, 0);
  EXPECT_EQ(our_cycles, static_cast<uint32_t>(gpsim_cycles) + 1);
}

// Device rules no formula of the instruction table covers, against gpsim:
// DAW keeps a carry that came in; a program's read of PCL loads PCLATH and
// PCLATU, so the RETLW table idiom jumps within its page; an indirect
// register reached through another FSR set reads 0, ignores writes and
// leaves that set's FSR alone.
TEST(Pic18Execution, MatchesGpsimOnDawPclReadsAndIndirectThroughIndirect) {
  const std::string program =
      "  movlw 0x99\n  bsf STATUS,C,A\n  daw\n  movwf 0x20,A\n  movff STATUS, 0x21\n"
      "  movlw 0x9A\n  bcf STATUS,C,A\n  bcf STATUS,DC,A\n  daw\n  movwf 0x22,A\n  movff STATUS, 0x23\n"
      "  movlw 0x05\n  bsf STATUS,C,A\n  daw\n  movwf 0x24,A\n  movff STATUS, 0x25\n"
      "  goto in_page\n"
      "  org 0x1232\n"
      "in_page:\n  clrf PCLATH,A\n  clrf PCLATU,A\n  movf PCL,W,A\n  movwf 0x26,A\n  movff PCLATH, 0x27\n"
      "  clrf PCLATH,A\n  movlw 1\n  call table\n  movwf 0x2C,A\n"
      "  lfsr 1, 0x30\n  movlw 0x77\n  movwf 0x30,A\n  lfsr 0, POSTINC1\n  movf INDF0,W,A\n  movwf 0x28,A\n"
      "  movff STATUS, 0x29\n  movff FSR1L, 0x2A\n"
      "  lfsr 0, INDF1\n  movlw 0x55\n  movwf INDF0,A\n  movff 0x30, 0x2B\n"
      "done:\n  bra done\n"
      "table:\n  rlncf WREG,W,A\n  movwf 0x2D,A\n  movf PCL,W,A\n  movf 0x2D,W,A\n  addwf PCL,F,A\n"
      "  retlw 0x11\n  retlw 0x22\n  retlw 0x33\n";
  Pic18 m;
  ASSERT_TRUE(m.Load("gpsim-device-rules", program));
  uint32_t done = 0;
  ASSERT_NO_FATAL_FAILURE(FindDone(m.dir(), &done));
  ASSERT_TRUE(m.RunTo(done));
  uint32_t our_cycles = m.cycles();

  std::vector<unsigned> addresses;
  for (unsigned a = 0x20; a <= 0x2D; ++a) addresses.push_back(a);
  addresses.push_back(0xFE1);
  addresses.push_back(0xFFA);
  oracle::SimulationResult g = oracle::Simulate(m.dir() + "/prog.hex", "p18f452", our_cycles + 20, addresses);
  ASSERT_TRUE(g.ok) << g.error;
  for (unsigned a : addresses) EXPECT_EQ(m.reg(a), g.memory[a]) << "address 0x" << std::hex << a;
  EXPECT_EQ(m.w(), g.w);
  EXPECT_EQ(m.reg(0x21) & C, C) << "DAW of 0x99 with C set";
  EXPECT_EQ(m.reg(0x27), 0x12) << "PCLATH after reading PCL";
  EXPECT_EQ(m.reg(0x2C), 0x22) << "computed RETLW table";
  EXPECT_EQ(m.reg(0x28), 0) << "INDF0 on POSTINC1";
  EXPECT_EQ(m.reg(0x2A), 0x30) << "FSR1 moved through INDF0";
  EXPECT_EQ(m.reg(0x2B), 0x77) << "write through INDF0 on INDF1";
  long gpsim_cycles = oracle::CyclesToReach(m.dir() + "/prog.hex", "p18f452", done);
  ASSERT_GT(gpsim_cycles, 0);
  EXPECT_EQ(our_cycles, static_cast<uint32_t>(gpsim_cycles) + 1);
}
