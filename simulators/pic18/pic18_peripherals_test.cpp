// PIC18F452 peripherals on the generated description: Timer0/1/2, PORTB
// interrupt-on-change and the A/D converter compared with gpsim, and the
// timer, CCP and pin cases of the model checked directly.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <map>
#include <memory>
#include <thread>

#include "core/calm_run_check.h"
#include "core/device_setup.h"
#include "core/simulator.h"
#include "intel_hex.h"
#include "pic18/pic18_core.h"
#include "platform/platform.h"
#include "support/gputils_oracle.h"
#include "tgx/tgx_library.h"

using namespace tarvix;
using namespace tarvix::sim;

namespace {

const std::string kBin = std::string(TARVIX_BIN_DIR) + "/";

std::string TestName() { return ::testing::UnitTest::GetInstance()->current_test_info()->name(); }

class Pic18F452 {
 public:
  Pic18F452() : sim_(std::unique_ptr<CTargetCore>(new CPic18Core())) {
    core_ = static_cast<CPic18Core*>(&sim_.core());
    ok_ = LoadTargetDescription(kBin + "config/PIC18F452.tgx", kBin, *core_);
    core_->SetUpCore();
    core_->PowerOnResetCore();
  }
  bool ok() const { return ok_; }

  ::testing::AssertionResult Load(const std::string& body) {
    dir_ = oracle::FreshFolder(TARVIX_TEST_TMP, "p18per-" + TestName());
    oracle::ToolResult r = oracle::Assemble(
        dir_, "prog", "p18f452",
        "  #include <p18f452.inc>\n  config WDT = OFF, LVP = OFF, OSC = HS\n  org 0\n" + body + "\ndone:\n  bra done\n  end\n");
    if (!r.ok) return ::testing::AssertionFailure() << r.error << r.output;
    std::map<uint32_t, uint16_t> words;
    std::string error;
    if (!ReadHexFileWords(dir_ + "/prog.hex", &words, &error)) return ::testing::AssertionFailure() << error;
    for (const auto& w : words) {
      core_->SetProgMem(w.first, w.second);
    }
    oracle::ToolResult d = oracle::Disassemble(hex(), "p18f452");
    for (const auto& w : oracle::DisassembledWords(d.output))
      if (w.second == 0xD7FF) done_ = w.first;
    core_->PowerOnResetCore();
    return ::testing::AssertionSuccess();
  }

  bool RunToDone(int limit = 200000) {
    for (int i = 0; i < limit; ++i) {
      if (core_->pc() == done_ && core_->prefetched() != -1) return true;
      sim_.StepInstruction();
    }
    return false;
  }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) sim_.StepInstruction();
  }
  uint8_t reg(uint32_t a) { return static_cast<uint8_t>(core_->map().Peek(a)); }
  uint32_t cycles() { return static_cast<uint32_t>(core_->clock()) / 4; }
  std::string hex() const { return dir_ + "/prog.hex"; }
  uint32_t done() const { return done_; }
  CPic18Core& core() { return *core_; }

  // Runs the same file in gpsim to the same place and compares the bytes.
  void CompareWithGpsim(const std::vector<unsigned>& addresses, bool same_cycles,
                        const std::string& setup = "") {
    long gpsim_cycles = oracle::CyclesToReach(hex(), "p18f452", done_);
    ASSERT_GT(gpsim_cycles, 0);
    if (same_cycles) {
      EXPECT_EQ(cycles(), static_cast<uint32_t>(gpsim_cycles) + 1);
    }
    oracle::SimulationResult g =
        oracle::Simulate(hex(), "p18f452", static_cast<unsigned long>(gpsim_cycles) + 4, addresses, setup);
    ASSERT_TRUE(g.ok) << g.error;
    EXPECT_EQ(g.pc, done_);
    for (unsigned a : addresses) EXPECT_EQ(reg(a), g.memory[a]) << "address 0x" << std::hex << a;
  }

 private:
  CSimulator sim_;
  CPic18Core* core_;
  bool ok_ = false;
  std::string dir_;
  uint32_t done_ = 0;
};

}  // namespace

TEST(Pic18Gpsim, Timers) {
  Pic18F452 m;
  ASSERT_TRUE(m.ok());
  ASSERT_TRUE(m.Load(
      "  movlw 0x80\n  movwf T0CON\n"            // Timer0 on, 16-bit, 1:2
      "  movlw 0x31\n  movwf T1CON\n"            // Timer1 on, 1:8
      "  movlw 9\n  movwf PR2\n  movlw 0x04\n  movwf T2CON\n"
      "  movlw .99\n  movwf 0x20\n"
      "dl:\n  nop\n  decfsz 0x20, f\n  bra dl\n"
      "  movff TMR0L, 0x21\n  movff TMR0H, 0x22\n  movff TMR1L, 0x23\n  movff TMR1H, 0x24\n"
      "  movff TMR2, 0x25\n  movff PIR1, 0x26\n  movff INTCON, 0x27\n"
      "  movlw 0xC7\n  movwf T0CON\n  movlw 0xFE\n  movwf TMR0L\n  nop\n  nop\n"  // 8-bit, 1:256
      "  movlw 0xC8\n  movwf T0CON\n  movlw 0xFD\n  movwf TMR0L\n  nop\n  nop\n  nop\n  nop\n"
      "  movff TMR0L, 0x28\n  movff INTCON, 0x29\n"));
  ASSERT_TRUE(m.RunToDone());
  EXPECT_NE(m.reg(0x26) & 0x02, 0) << "TMR2IF";
  EXPECT_NE(m.reg(0x29) & 0x04, 0) << "TMR0IF after the 8-bit overflow";
  // A write to TMR0L clears the prescaler and holds the count for two
  // cycles: 0xFD plus the four nops and the read, less the two held.
  EXPECT_EQ(m.reg(0x28), 0x00);
  m.CompareWithGpsim({0x21, 0x22, 0x23, 0x24, 0x25, 0x26, 0x27, 0x28, 0x29}, true);
}

TEST(Pic18Gpsim, PortBPullUpsAndInterruptOnChange) {
  Pic18F452 m;
  ASSERT_TRUE(m.ok());
  ASSERT_TRUE(m.Load(
      "  bcf INTCON2, RBPU\n  nop\n  nop\n"
      "  movff PORTB, 0x20\n  movff INTCON, 0x21\n"   // rising inputs: INT0IF and RBIF
      "  bcf INTCON, RBIF\n  bcf INTCON, INT0IF\n  nop\n  movff INTCON, 0x22\n"
      "  movlw 0x7F\n  movwf TRISB\n  nop\n  nop\n"  // RB7 drives low: an output, no change flag
      "  movff INTCON, 0x23\n  movff PORTB, 0x24\n"));
  ASSERT_TRUE(m.RunToDone());
  EXPECT_EQ(m.reg(0x21) & 0x03, 0x03);
  m.CompareWithGpsim({0x20, 0x21, 0x22, 0x23, 0x24}, true);
}

TEST(Pic18Gpsim, AnalogInputThroughAResistor) {
  Pic18F452 m;
  ASSERT_TRUE(m.ok());
  ASSERT_TRUE(m.Load(
      "  movlw 0x8E\n  movwf ADCON1\n  movlw 0x41\n  movwf ADCON0\n  nop\n  nop\n  bsf ADCON0, GO\n"
      "w1:\n  btfsc ADCON0, GO\n  bra w1\n"
      "  movff ADRESH, 0x20\n  movff ADRESL, 0x21\n  movff PIR1, 0x22\n"
      "  movlw 0x0E\n  movwf ADCON1\n  bcf PIR1, ADIF\n  bsf ADCON0, GO\n"
      "w2:\n  btfsc ADCON0, GO\n  bra w2\n"
      "  movff ADRESH, 0x23\n  movff ADRESL, 0x24\n  movff PIR1, 0x25\n"));
  CConnection* source = m.core().FindPin("AN0")->AddConnection();
  source->SetOhms(1000);
  source->SetMillivolts(2500);
  ASSERT_TRUE(m.RunToDone());
  EXPECT_EQ((m.reg(0x20) << 8) | m.reg(0x21), 511);
  EXPECT_EQ((m.reg(0x23) << 8) | m.reg(0x24), 511 << 6);
  // The conversion takes one conversion clock in the model and twelve in
  // gpsim: registers only.
  m.CompareWithGpsim({0x20, 0x21, 0x22, 0x23, 0x24, 0x25}, false,
                     "module library libgpsim_modules\nmodule load pullup R1\nR1.voltage = 2.5\n"
                     "R1.resistance = 1000.0\nnode n1\nattach n1 porta0 R1.pin\n");
}

// A program toggles a pin, counts with a timer and converts an analog input.
TEST(Pic18Peripherals, PinTimerAndConverter) {
  Pic18F452 m;
  ASSERT_TRUE(m.ok());
  ASSERT_TRUE(m.Load("  bcf TRISB, 0\n  movlw 0x88\n  movwf T0CON\n"  // Timer0 16-bit, no prescaler
                     "  movlw 0x81\n  movwf ADCON0\n  movlw 0x8E\n  movwf ADCON1\n"
                     "loop:\n  btg LATB, 0\n  bsf ADCON0, GO\n  btfsc ADCON0, GO\n  bra $-2\n  bra loop\n"));
  CPin* rb0 = m.core().FindPin("RB0");
  CPin* an0 = m.core().FindPin("AN0");
  ASSERT_TRUE(rb0 && an0);
  CConnection* load = rb0->AddConnection();
  load->SetOhms(1000);
  load->SetMillivolts(0);
  CConnection* source = an0->AddConnection();
  source->SetOhms(10);
  source->SetMillivolts(1234);
  m.Steps(9);  // through the first BTG
  EXPECT_EQ(rb0->voltage, 4065);
  EXPECT_EQ(rb0->digital, 1);
  uint32_t c0 = m.cycles();
  uint16_t t0 = static_cast<uint16_t>(m.reg(0xFD6));
  m.Steps(20);
  EXPECT_EQ(static_cast<uint16_t>(m.reg(0xFD6) - t0), static_cast<uint16_t>(m.cycles() - c0));
  EXPECT_EQ((m.reg(0xFC4) << 8) | m.reg(0xFC3), 1234 * 1023 / 5000);
  EXPECT_EQ(m.reg(0xF81) & 1, rb0->digital);
}

TEST(Pic18Peripherals, CompareSpecialEventClearsTimer1AndStartsAConversion) {
  Pic18F452 m;
  ASSERT_TRUE(m.ok());
  ASSERT_TRUE(m.Load("  movlw 0x81\n  movwf ADCON0\n  movlw 0x8E\n  movwf ADCON1\n"
                     "  clrf CCPR1H\n  movlw 0x20\n  movwf CCPR1L\n  movlw 0x0B\n  movwf CCP1CON\n"
                     "  clrf TMR1H\n  clrf TMR1L\n  movlw 0x01\n  movwf T1CON\n"
                     "loop:\n  bra loop\n"));
  CConnection* source = m.core().FindPin("AN0")->AddConnection();
  source->SetOhms(10);
  source->SetMillivolts(6000);  // above VREF+: the result is limited to 1023
  m.Steps(14);
  for (int i = 0; i < 40 && !(m.reg(0xF9E) & 0x04); ++i) m.Steps(1);
  EXPECT_NE(m.reg(0xF9E) & 0x04, 0) << "CCP1IF";
  EXPECT_LT(m.reg(0xFCE), 0x05) << "Timer1 was cleared";
  m.Steps(4);
  EXPECT_NE(m.reg(0xF9E) & 0x40, 0) << "ADIF";
  EXPECT_EQ((m.reg(0xFC4) << 8) | m.reg(0xFC3), 1023);
}

TEST(Pic18Peripherals, Timer2PeriodAndPwmDutyZero) {
  Pic18F452 m;
  ASSERT_TRUE(m.ok());
  ASSERT_TRUE(m.Load("  movlw 9\n  movwf PR2\n  bcf TRISC, 2\n  clrf CCPR1L\n  movlw 0x0C\n  movwf CCP1CON\n"
                     "  movlw 0x04\n  movwf T2CON\n  bcf PIR1, TMR2IF\nloop:\n  bra loop\n"));
  m.Steps(10);
  uint32_t first = 0, second = 0;
  for (int i = 0; i < 200 && !second; ++i) {
    m.Steps(1);
    if (m.reg(0xF9E) & 0x02) {
      (first ? second : first) = m.cycles();
      m.core().map().at(0xF9E)->Store(m.reg(0xF9E) & ~0x02);
    }
  }
  ASSERT_NE(second, 0u);
  EXPECT_EQ(second - first, 10u);
  EXPECT_EQ(m.core().FindPin("RC2")->voltage, 0) << "duty 0 keeps the pin low";
}

// A description naming TIMER1 without its registers, and a CCP unit alone.
TEST(Pic18Binding, MissingRegistersRemoveThePeripheralAndItsBus) {
  tgx::TargetDescription d;
  d.instructionSet = tgx::PIC18;
  d.programMemoryEnd = 0x7FFF;
  d.stackDepth.Set(31);
  auto sfr = [&](const char* name, uint32_t address, std::vector<const char*> bits) {
    tgx::SfRegisterInfo info;
    info.name = name;
    info.addresses = {address};
    for (const char* b : bits) info.bitNames.push_back({b});
    d.sfRegisters.push_back(info);
  };
  sfr("T1CON", 0xFCD, {});
  sfr("PIR1", 0xF9E, {"", "", "", "", "", "CCP1IF", "", "TMR1IF"});
  sfr("PIE1", 0xF9D, {"", "", "", "", "", "", "", "TMR1IE"});
  sfr("CCP1CON", 0xFBD, {});
  sfr("CCPR1L", 0xFBE, {});
  sfr("CCPR1H", 0xFBF, {});
  tgx::Port c;
  c.name = "C";
  c.pinNames = {{"RC0", "T1CKI"}, {"RC1"}, {"RC2", "CCP1"}};
  d.ports.push_back(c);
  tgx::Port x;
  x.name = "X";
  x.pinNames = {{"RX0"}};
  d.ports.push_back(x);
  d.peripherals = {"TIMER1", "CCP1", "UART"};
  CPic18Core core;
  BuildDevice(d, core);
  core.SetUpCore();
  EXPECT_EQ(core.FindPeripheral("TIMER1"), nullptr);
  EXPECT_EQ(core.FindPeripheral("PORTC"), nullptr) << "no PORTC, TRISC or LATC";
  EXPECT_NE(core.FindPeripheral("CCP1"), nullptr);
  EXPECT_EQ(core.FindPeripheral("EEPROM"), nullptr) << "PIC18 kinds have none";
  CBus* tmr1 = core.buses().BusFind("TMR1_bus");
  ASSERT_NE(tmr1, nullptr) << "the CCP unit still subscribes";
  EXPECT_EQ(tmr1->publisher_count, 0);
  EXPECT_NE(core.FindPin("RC2"), nullptr);
  EXPECT_EQ(core.FindPin("RX0"), nullptr);
  core.PowerOnResetCore();
  core.map().Write(0xFBD, 0xFF);
  EXPECT_EQ(core.map().Peek(0xFBD), 0x3F);
}

// Pin levels set by the host raise INT0 (taken at 0x0008), hold RBIF until
// PORTB is read, and capture Timer1 into CCPR1.
TEST(Pic18Peripherals, HostPinEdgesInterruptsChangeFlagAndCapture) {
  Pic18F452 m;
  ASSERT_TRUE(m.ok());
  ASSERT_TRUE(m.Load("  bra start\n  org 8\n  incf 0x20, f\n  bcf INTCON, INT0IF\n  retfie FAST\n"
                     "start:\n  movlw 0x01\n  movwf T1CON\n  movlw 0x05\n  movwf CCP1CON\n"
                     "  bsf INTCON, INT0IE\n  bsf INTCON, GIE\nloop:\n  bra loop\n"));
  CConnection* int0 = m.core().FindPin("INT0")->AddConnection();
  int0->SetOhms(100);
  CConnection* rb6 = m.core().FindPin("RB6")->AddConnection();
  rb6->SetOhms(100);
  CConnection* ccp = m.core().FindPin("CCP1")->AddConnection();
  ccp->SetOhms(100);
  m.Steps(12);
  EXPECT_EQ(m.reg(0x20), 0);
  int0->SetMillivolts(5000);  // rising edge: INTEDG0 is 1 after reset
  m.Steps(6);
  EXPECT_EQ(m.reg(0x20), 1) << "INT0 handled";
  EXPECT_EQ(m.reg(0xFF2) & 0x80, 0x80) << "GIE set again by RETFIE";

  rb6->SetMillivolts(5000);
  m.Steps(2);
  EXPECT_NE(m.reg(0xFF2) & 0x01, 0) << "RBIF";
  m.core().map().at(0xFF2)->Store(m.reg(0xFF2) & ~0x01);
  m.Steps(1);
  EXPECT_NE(m.reg(0xFF2) & 0x01, 0) << "set again while the mismatch lasts";
  m.core().map().Read(0xF81);  // the program reads PORTB
  m.core().map().at(0xFF2)->Store(m.reg(0xFF2) & ~0x01);
  m.Steps(2);
  EXPECT_EQ(m.reg(0xFF2) & 0x01, 0) << "a read ends the mismatch";
  m.core().map().Peek(0xF81);

  uint16_t before = static_cast<uint16_t>(m.reg(0xFCE) | (m.reg(0xFCF) << 8));
  ccp->SetMillivolts(5000);
  m.Steps(1);
  EXPECT_NE(m.reg(0xF9E) & 0x04, 0) << "CCP1IF";
  uint16_t captured = static_cast<uint16_t>(m.reg(0xFBE) | (m.reg(0xFBF) << 8));
  EXPECT_GE(captured, before);
  EXPECT_LE(captured, before + 2);
}

namespace {
CPic18Core* g_ticking_core = nullptr;
// At every clock phase: reading the counts brings a deferring timer up to
// date at once, as a ticking one would be.
void ReadCountsEachPhase(int, int) {
  g_ticking_core->map().Peek(0xFD6);
  g_ticking_core->map().Peek(0xFCE);
}
void NoWatch(void*, int, CRegister*) {}
}  // namespace

// Timers that count the instruction clock defer their increments while
// nobody looks. The same program run once that way, and once with a watch
// on TMR1L (Timer1 ticking) and a clock callback that reads both counts at
// every phase, must agree at every point: the program sums the counts it
// finds when it sees each overflow flag, so a flag raised a cycle late shows.
TEST(Pic18Peripherals, DeferredTimersAgreeWithTickingOnes) {
  const char kBody[] =
      "  movlw 0x82\n  movwf T0CON\n"  // Timer0 16-bit, 1:8
      "  movlw 0x21\n  movwf T1CON\n"  // Timer1 1:4
      "loop:\n  btfss INTCON, TMR0IF\n  bra no0\n  movf TMR0L, W\n  addwf 0x26, F\n  bcf INTCON, TMR0IF\n  movff TMR1L, 0x22\n  incf 0x24, F\n"
      "no0:\n  btfss PIR1, TMR1IF\n  bra no1\n  movf TMR1L, W\n  addwf 0x27, F\n  bcf PIR1, TMR1IF\n  setf TMR1H\n  movff TMR0L, 0x23\n  incf 0x25, F\n"
      "no1:\n  incf 0x20, F\n  bnz loop\n  incf 0x21, F\n"
      "  movlw 0x31\n  btfsc 0x21, 0\n  movlw 0x01\n  movwf T1CON\n"  // Timer1 1:8 or 1:1
      "  movf 0x21, W\n  andlw 0x07\n  btfsc 0x21, 3\n  iorlw 0x48\n  iorlw 0x80\n"
      "  movwf T0CON\n"  // a new Timer0 prescaler, 8-bit now and then
      "  btfsc 0x21, 2\n  clrf TMR1L\n"
      "  bra loop\n";
  Pic18F452 deferred, ticking;
  ASSERT_TRUE(deferred.ok() && ticking.ok());
  ASSERT_TRUE(deferred.Load(kBody));
  ASSERT_TRUE(ticking.Load(kBody));
  g_ticking_core = &ticking.core();
  ticking.core().clock_callbacks().push_back({&ReadCountsEachPhase, 0});
  ticking.core().BeforeObserversChange();
  ticking.core().map().at(0xFCE)->watch_observers().push_back({nullptr, &NoWatch, 0});
  ticking.core().AfterObserversChange();
  const uint32_t kAddresses[] = {0xFD6, 0xFD7, 0xFCE, 0xFCF, 0xFF2, 0xF9E, 0x20, 0x21, 0x22, 0x23, 0x24, 0x25, 0x26, 0x27};
  for (int checkpoint : {10, 1000, 20000, 70000, 300000}) {
    while (deferred.cycles() < static_cast<uint32_t>(checkpoint)) deferred.Steps(1);
    while (ticking.cycles() < static_cast<uint32_t>(checkpoint)) ticking.Steps(1);
    ASSERT_EQ(deferred.cycles(), ticking.cycles());
    for (uint32_t a : kAddresses) EXPECT_EQ(deferred.reg(a), ticking.reg(a)) << checkpoint << " 0x" << std::hex << a;
  }
  g_ticking_core = nullptr;
}

namespace {
void ReadTimer2EachPhase(int, int) { g_ticking_core->map().Peek(0xFCC); }
}  // namespace

// Timer2 brought up to date only when looked at agrees with one that ticks
// every clock (a watch on TMR2 keeps it ticking, and a clock callback reads
// it at every phase). The first program reads TMR2 mid-count, writes TMR2,
// PR2 and T2CON with each prescaler and several postscalers, counts its
// interrupts and switches CCP1's PWM on and off; the second switches the
// PWM on while Timer2 runs with a 1:16 postscaler and never reads TMR2.
// The host reads the registers at each checkpoint.
TEST(Pic18Peripherals, DeferredTimer2AgreesWithATickingOne) {
  const char* const kBodies[] = {
      "  bra start\n  org 8\n"
      "  btfss PIR1, TMR2IF\n  retfie FAST\n  bcf PIR1, TMR2IF\n  incf 0x22, F\n  movf TMR2, W\n  addwf 0x23, F\n"
      "  retfie FAST\n"
      "start:\n  bcf TRISC, 2\n  movlw 0x2D\n  movwf PR2\n  movlw 0x0C\n  movwf T2CON\n"  // on, 1:2 postscaler
      "  bsf PIE1, TMR2IE\n  bsf INTCON, PEIE\n  bsf INTCON, GIE\n"
      "loop:\n  movf TMR2, W\n  addwf 0x24, F\n  movf PORTC, W\n  addwf 0x25, F\n  incf 0x20, F\n  bnz loop\n"
      "  incf 0x21, F\n"
      "  movf 0x21, W\n  andlw 0x7B\n  iorlw 0x04\n  movwf T2CON\n"  // prescaler and postscaler from the count
      "  swapf 0x21, W\n  iorlw 0x07\n  btfsc 0x21, 3\n  movwf PR2\n"
      "  btfsc 0x21, 4\n  movwf TMR2\n"  // now and then above PR2: it wraps through 0xFF
      "  btfsc 0x21, 5\n  bcf T2CON, TMR2ON\n"
      "  movf 0x21, W\n  movwf CCPR1L\n  andlw 0x06\n  movlw 0x0C\n  btfsc STATUS, Z\n  clrw\n"
      "  movwf CCP1CON\n"  // PWM on for three counts of four, duty from the count
      "  bra loop\n",
      "  bcf TRISC, 2\n  movlw 0x10\n  movwf PR2\n  movlw 0x7C\n  movwf T2CON\n"
      "  movlw 0x08\n  movwf CCPR1L\n  movlw 0x0C\n  movwf CCP1CON\n"
      "loop:\n  movf PORTC, W\n  addwf 0x25, F\n  bra loop\n",
  };
  for (const char* body : kBodies) {
    Pic18F452 deferred, ticking;
    ASSERT_TRUE(deferred.ok() && ticking.ok());
    ASSERT_TRUE(deferred.Load(body));
    ASSERT_TRUE(ticking.Load(body));
    g_ticking_core = &ticking.core();
    ticking.core().clock_callbacks().push_back({&ReadTimer2EachPhase, 0});
    ticking.core().BeforeObserversChange();
    ticking.core().map().at(0xFCC)->watch_observers().push_back({nullptr, &NoWatch, 0});
    ticking.core().AfterObserversChange();
    const uint32_t kAddresses[] = {0xFCC, 0xFCB, 0xFCA, 0xF9E, 0xFBF, 0xF82, 0x20, 0x21, 0x22, 0x23, 0x24, 0x25};
    for (int checkpoint : {60, 997, 20000, 70001, 400000}) {
      while (deferred.cycles() < static_cast<uint32_t>(checkpoint)) deferred.Steps(1);
      while (ticking.cycles() < static_cast<uint32_t>(checkpoint)) ticking.Steps(1);
      ASSERT_EQ(deferred.cycles(), ticking.cycles());
      for (uint32_t a : kAddresses)
        EXPECT_EQ(deferred.reg(a), ticking.reg(a)) << checkpoint << " 0x" << std::hex << a << "\n" << body;
    }
    g_ticking_core = nullptr;
  }
}

// An A/D conversion completes after its conversion clocks, counted at the
// end of each instruction cycle; its interrupt enters as the cycle ends.
// Timer1 counts the instruction cycles from the instruction after the one
// that sets GO to the handler's first instruction.
TEST(Pic18Peripherals, ConversionCompletesAndInterruptsAtItsCycle) {
  struct Case {
    uint8_t adcon0, adcon1;  // ADCS1:ADCS0 with ADON; ADCS2 with PCFG
    uint8_t cycles;
  } cases[] = {
      // Conversion clocks 2, 8, 32, 4, 16, 64 and the RC clock's 255 (ADCS
      // 011 and 111): a quarter of them (rounded up) in cycles, and two
      // more to enter the handler.
      {0x01, 0x0E, 3}, {0x41, 0x0E, 4}, {0x81, 0x0E, 10}, {0x01, 0x4E, 3}, {0x41, 0x4E, 6}, {0x81, 0x4E, 18},
      {0xC1, 0x0E, 66}, {0xC1, 0x4E, 66},
  };
  for (const Case& c : cases) {
    std::string body =
        "  bra start\n  org 8\n  movff TMR1L, 0x20\n  bcf PIR1, ADIF\n  incf 0x21, F\n  retfie FAST\n"
        "start:\n  movlw D'" + std::to_string(c.adcon1) + "'\n  movwf ADCON1\n  movlw D'" + std::to_string(c.adcon0) + "'" +
        "\n  movwf ADCON0\n  bsf PIE1, ADIE\n  bsf INTCON, PEIE\n  bsf INTCON, GIE\n"
        "  clrf TMR1L\n  bsf T1CON, TMR1ON\n  bsf ADCON0, GO\n"
        "wait:\n  tstfsz 0x21\n  bra done\n  bra wait\n";
    Pic18F452 m;
    ASSERT_TRUE(m.ok());
    ASSERT_TRUE(m.Load(body));
    // A state saved while the conversion runs, restored after it ended,
    // runs to the same end.
    for (int i = 0; i < 100 && !(m.reg(0xFC2) & 0x04); ++i) m.Steps(1);
    m.Steps(1);
    SnapshotStore store;
    ASSERT_TRUE(store.Save(m.core()));
    for (int run = 0; run < 2; ++run) {
      if (run == 1) {
        ASSERT_TRUE(store.Restore(m.core()));
      }
      ASSERT_TRUE(m.RunToDone(2000));
      EXPECT_EQ(m.reg(0x20), c.cycles) << "ADCON0 0x" << std::hex << int(c.adcon0) << " ADCON1 0x" << int(c.adcon1);
      EXPECT_EQ(m.reg(0x21), 1);
    }
  }
}

// Peripheral interrupts reach the controller through PIRn/PIEn/IPRn: Timer2
// on the high priority, Timer1 on the low one, each handler counting. Each
// alone is cycle-exact against gpsim; together the counts agree, but gpsim
// holds a high request that comes while the low handler runs until that
// handler's RETFIE, where the device takes it at once (see
// HighPriorityInterruptsTheLowPriorityHandler), so that row compares
// registers only.
TEST(Pic18Gpsim, PeripheralInterruptsOnBothPriorities) {
  struct Row {
    const char* enables;
    const char* wait;
    bool same_cycles;
  };
  const Row rows[] = {
      {"  bsf PIE1, TMR1IE\n", "  movlw 3\n  cpfsgt 0x31\n", true},
      {"  bsf PIE1, TMR2IE\n", "  movlw .100\n  cpfsgt 0x30\n", true},
      {"  bsf PIE1, TMR1IE\n  bsf PIE1, TMR2IE\n", "  movlw 3\n  cpfsgt 0x31\n", false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.enables);
    Pic18F452 m;
    ASSERT_TRUE(m.ok());
    ASSERT_TRUE(m.Load(std::string(
        "  goto start\n"
        "  org 8\n"
        "  incf 0x30, f\n  bcf PIR1, TMR2IF\n  retfie FAST\n"
        "  org 0x18\n"
        "  incf 0x31, f\n  movff 0x40, TMR1H\n  bcf PIR1, TMR1IF\n  retfie\n"
        "start:\n"
        "  movlw 0xF0\n  movwf 0x40\n  movwf TMR1H\n"
        "  bsf RCON, IPEN\n  bcf IPR1, TMR1IP\n  bsf IPR1, TMR2IP\n"
        "  movlw 0x01\n  movwf T1CON\n"
        "  movlw 0x7F\n  movwf PR2\n  movlw 0x04\n  movwf T2CON\n") +
        row.enables +
        "  bsf INTCON, GIEL\n  bsf INTCON, GIEH\n"
        "wait:\n" + row.wait + "  bra wait\n"
        "  bcf INTCON, GIEH\n"
        "  movff 0x30, 0x20\n  movff 0x31, 0x21\n  movff PIR1, 0x22\n  movff INTCON, 0x23\n"));
    ASSERT_TRUE(m.RunToDone());
    EXPECT_TRUE(m.reg(0x21) == 4 || m.reg(0x20) == 101) << int(m.reg(0x20)) << " " << int(m.reg(0x21));
    m.CompareWithGpsim({0x20, 0x21, 0x22, 0x23}, row.same_cycles);
  }
}

// A write to TMR0L clears a partly counted prescaler: 1:4, part of a
// period counted before the write, then the count read after 1, 5 and 9 cycles.
TEST(Pic18Gpsim, Timer0WriteClearsThePrescaler) {
  Pic18F452 m;
  ASSERT_TRUE(m.ok());
  ASSERT_TRUE(m.Load(
      "  movlw 0xC1\n  movwf T0CON\n"  // on, 8-bit, 1:4
      "  nop\n  nop\n"
      "  clrf TMR0L\n"
      "  movff TMR0L, 0x20\n"
      "  nop\n  nop\n  movff TMR0L, 0x21\n"
      "  nop\n  nop\n  nop\n  nop\n  movff TMR0L, 0x22\n"));
  ASSERT_TRUE(m.RunToDone());
  m.CompareWithGpsim({0x20, 0x21, 0x22}, true);
}

// A write to TMR1L or TMR1H clears a partly counted prescaler, as it does
// on the device (gpsim agrees): 1:8, part of a period counted before the
// write, then the count read every three cycles.
TEST(Pic18Gpsim, Timer1WriteClearsThePrescaler) {
  std::string body =
      "  movlw 0x31\n  movwf T1CON\n"  // on, 1:8
      "  nop\n  nop\n  nop\n"
      "  clrf TMR1L\n";
  std::vector<unsigned> addresses;
  for (unsigned a = 0x20; a < 0x2C; ++a) {
    char read[64];
    snprintf(read, sizeof read, "  movf TMR1L, W\n  movwf 0x%X\n  nop\n", a);
    body += read;
    addresses.push_back(a);
  }
  Pic18F452 m;
  ASSERT_TRUE(m.ok());
  ASSERT_TRUE(m.Load(body));
  ASSERT_TRUE(m.RunToDone());
  EXPECT_EQ(m.reg(0x22), 0) << "the first increment eight cycles after the write";
  EXPECT_EQ(m.reg(0x23), 1);
  m.CompareWithGpsim(addresses, true);
}

// Cases where gpsim does not do what the device does, pinned to the device.
// A write to TMR1H sets the high byte only: the low byte stays as it was
// (the prescaler is cleared). gpsim divides the low byte by the prescale.
TEST(Pic18Peripherals, Timer1HighByteWriteKeepsTheLowByte) {
  Pic18F452 m;
  ASSERT_TRUE(m.ok());
  ASSERT_TRUE(m.Load(
      "  movlw 0x31\n  movwf T1CON\n"  // on, 1:8
      "  movlw 0x40\n  movwf TMR1L\n"
      "  movlw 0x12\n  movwf TMR1H\n"
      "  movf TMR1L, W\n  movwf 0x20\n"
      "  movf TMR1H, W\n  movwf 0x21\n"
      "  nop\n  nop\n  nop\n  nop\n  nop\n  nop\n  nop\n  nop\n"
      "  movf TMR1L, W\n  movwf 0x22\n"));
  ASSERT_TRUE(m.RunToDone());
  EXPECT_EQ(m.reg(0x20), 0x40);
  EXPECT_EQ(m.reg(0x21), 0x12);
  EXPECT_EQ(m.reg(0x22), 0x41) << "eight cycles after the TMR1H write";
}

// A timer's overflow flag is set with the increment that wraps its count:
// an instruction reading the count as 0xFF (Timer2: as PR2) and the next
// one, reading the flag, see the flag set. gpsim shows the flag one cycle
// later. The count
// is read every four cycles, the flag one cycle after it.
TEST(Pic18Peripherals, OverflowFlagIsSetWithTheWrap) {
  struct Row {
    const char* start;  // timer on, its count just before the reads
    const char* count;  // the count, or its low byte
    const char* flags;  // the register holding the overflow flag
    uint8_t flag;
    uint8_t counts[4];
  };
  const Row rows[] = {
      // A TMR0L write holds the count for two cycles.
      {"  movlw 0xC8\n  movwf T0CON\n  movlw 0xF4\n  movwf TMR0L\n", "TMR0L", "INTCON", 0x04, {0xF4, 0xF7, 0xFB, 0xFF}},
      {"  movlw 0x01\n  movwf T1CON\n  setf TMR1H\n  movlw 0xF2\n  movwf TMR1L\n", "TMR1L", "PIR1", 0x01, {0xF3, 0xF7, 0xFB, 0xFF}},
      // Timer2 matches PR2 and starts again from 0, setting TMR2IF.
      {"  movlw 0x10\n  movwf PR2\n  movlw 0x04\n  movwf T2CON\n  nop\n  nop\n  nop\n", "TMR2", "PIR1", 0x02,
       {0x04, 0x08, 0x0C, 0x10}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.count);
    std::string body = row.start;
    for (int i = 0; i < 4; ++i) {
      char reads[96];
      snprintf(reads, sizeof reads, "  movf %s, W\n  movff %s, 0x%X\n  movwf 0x%X\n", row.count, row.flags, 0x30 + i,
               0x20 + i);
      body += reads;
    }
    Pic18F452 m;
    ASSERT_TRUE(m.ok());
    ASSERT_TRUE(m.Load(body));
    ASSERT_TRUE(m.RunToDone());
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(m.reg(0x20 + i), row.counts[i]) << i;
      EXPECT_EQ((m.reg(0x30 + i) & row.flag) != 0, i == 3) << i;
    }
  }
}

// With priorities on, a high-priority request interrupts the low-priority
// handler in progress (GIEH is still set there). gpsim holds it until the
// low-priority handler's RETFIE. Timer1 at low priority, Timer2 at high:
// the low handler counts 0x32 up through a long stretch, and the high one
// copies that count, so it shows where the low handler was interrupted.
TEST(Pic18Peripherals, HighPriorityInterruptsTheLowPriorityHandler) {
  std::string stretch;
  for (int i = 0; i < 40; ++i) stretch += "  incf 0x32, f\n";
  Pic18F452 m;
  ASSERT_TRUE(m.ok());
  ASSERT_TRUE(m.Load(
      "  goto start\n"
      "  org 8\n"
      "  movff 0x32, 0x33\n  bcf PIE1, TMR2IE\n  bcf PIR1, TMR2IF\n  retfie FAST\n"
      "  org 0x18\n"
      "  clrf 0x32\n" + stretch + "  bcf PIE1, TMR1IE\n  bcf PIR1, TMR1IF\n  retfie\n"
      "start:\n"
      "  bsf RCON, IPEN\n  bcf IPR1, TMR1IP\n  bsf IPR1, TMR2IP\n"
      "  setf 0x33\n"
      "  setf TMR1H\n  movlw 0xF0\n  movwf TMR1L\n"  // Timer1 overflows 16 cycles after this
      "  movlw 0x01\n  movwf T1CON\n"
      "  movlw .30\n  movwf PR2\n  movlw 0x04\n  movwf T2CON\n"  // TMR2IF about 31 cycles after this
      "  bsf PIE1, TMR1IE\n  bsf PIE1, TMR2IE\n"
      "  bsf INTCON, GIEL\n  bsf INTCON, GIEH\n"
      "wait:\n  btfsc PIE1, TMR1IE\n  bra wait\n"));
  ASSERT_TRUE(m.RunToDone());
  EXPECT_EQ(m.reg(0x32), 40);
  EXPECT_GT(m.reg(0x33), 0) << "the high handler ran inside the low one";
  EXPECT_LT(m.reg(0x33), 40) << "the high handler ran inside the low one";
}

// Timer0 and Timer1 interrupts together under a main loop, Timer1 with a
// prescaler and reloaded by its handler: the cycle the loop ends at and
// every count agree with gpsim.
TEST(Pic18Gpsim, Timer0AndTimer1InterruptsUnderAMainLoop) {
  Pic18F452 m;
  ASSERT_TRUE(m.ok());
  ASSERT_TRUE(m.Load(
      "  goto start\n"
      "  org 8\n"
      "  btfss INTCON, TMR0IF\n  bra no_timer0\n  bcf INTCON, TMR0IF\n  incf 0x22, F\n"
      "no_timer0:\n"
      "  btfss PIR1, TMR1IF\n  bra no_timer1\n  bcf PIR1, TMR1IF\n  incf 0x23, F\n"
      "  setf TMR1H\n  clrf TMR1L\n"
      "no_timer1:\n  retfie FAST\n"
      "start:\n"
      "  movlw 0x81\n  movwf T0CON\n"  // Timer0 16-bit, 1:4
      "  movlw 0x31\n  movwf T1CON\n  setf TMR1H\n"  // Timer1 1:8, 2048 cycles a round
      "  bsf PIE1, TMR1IE\n  bsf INTCON, TMR0IE\n  bsf INTCON, PEIE\n  bsf INTCON, GIE\n"
      "loop:\n"
      "  movlw 0x30\n  cpfslt 0x20\n  clrf 0x20\n  incf 0x20, F\n"
      "  infsnz 0x24, F\n  incf 0x25, F\n"
      "  btfss 0x25, 4\n  bra loop\n"  // 4096 rounds
      "  bcf INTCON, GIE\n"));
  ASSERT_TRUE(m.RunToDone(100000));
  EXPECT_GT(m.reg(0x23), 10);
  m.CompareWithGpsim({0x20, 0x22, 0x23, 0x24, 0x25}, true);
}

// A saved state keeps what is left of a TMR0L write's hold, and only that:
// restored after the program has run on (and written TMR0L again later),
// it runs to the same end as the first time. Saved before the first write,
// and within its hold.
TEST(Pic18Peripherals, RestoredStateKeepsOnlyItsOwnTimer0Hold) {
  for (int steps_before_save : {4, 8}) {
    SCOPED_TRACE(steps_before_save);
    Pic18F452 m;
    ASSERT_TRUE(m.ok());
    ASSERT_TRUE(m.Load(
        "  movlw 0xC8\n  movwf T0CON\n"  // on, 8-bit, no prescaler
        "  nop\n  nop\n  movff TMR0L, 0x23\n"
        "  movlw 0x10\n  movwf TMR0L\n"
        "  movf TMR0L, W\n  movwf 0x20\n"
        "  nop\n  nop\n  nop\n  nop\n  nop\n  nop\n  nop\n  nop\n"
        "  movff TMR0L, 0x21\n"
        "  movlw 0x80\n  movwf TMR0L\n  movff TMR0L, 0x22\n"));
    m.Steps(steps_before_save);
    SnapshotStore store;
    ASSERT_TRUE(store.Save(m.core()));
    ASSERT_TRUE(m.RunToDone(200));
    const uint8_t first[] = {m.reg(0x20), m.reg(0x21), m.reg(0x22), m.reg(0x23)};
    EXPECT_EQ(first[0], 0x10);  // still held
    ASSERT_TRUE(store.Restore(m.core()));
    ASSERT_TRUE(m.RunToDone(200));
    for (int i = 0; i < 4; ++i) EXPECT_EQ(m.reg(0x20 + i), first[i]) << i;
  }
}

// The run of whole instructions ends the cycles of its calm loop that store
// to an interrupt input itself: run that way, in batches of changing
// length, a program with Timer0 and Timer2 interrupts agrees at every
// batch's end with the same program stepped an instruction at a time. The
// main loop sets an enable bit and GIE while their flags may be set
// already and clears them again, and the handler takes one flag per entry,
// so that a RETFIE may find the other pending; with GIE set it also clears
// the flags, which may have been raised in the cycle before.
TEST(Pic18Peripherals, CalmRunEntersInterruptsAsSteppedInstructionsDo) {
  const std::string body =
      "  goto start\n"
      "  org 8\n  incf 0x30, f\n"
      "  btfss PIR1, TMR2IF\n  bra no2\n  bcf PIR1, TMR2IF\n  incf 0x31, f\n  retfie FAST\n"
      "no2:\n  btfss INTCON, TMR0IF\n  retfie FAST\n  bcf INTCON, TMR0IF\n  incf 0x32, f\n  retfie FAST\n"
      "start:\n  movlw 0xC0\n  movwf T0CON\n"  // Timer0 on, 8 bits, 1:2
      "  movlw .13\n  movwf PR2\n  movlw 0x04\n  movwf T2CON\n"
      "  bsf INTCON, TMR0IE\n  bsf INTCON, PEIE\n  bsf INTCON, GIE\n"
      "loop:\n  bsf PIE1, TMR2IE\n  incf 0x33, f\n  bcf INTCON, GIE\n"
      "  btfsc 0x34, 0\n  nop\n  btfsc 0x34, 1\n  bra $+2\n"
      "  bsf INTCON, GIE\n  bcf INTCON, TMR0IF\n  bcf PIR1, TMR2IF\n  bcf PIE1, TMR2IE\n"
      "  btfsc 0x34, 2\n  bcf INTCON, GIE\n  incf 0x34, f\n"
      "  btfss INTCON, GIE\n  bsf INTCON, GIE\n  bra loop\n";
  Pic18F452 calm, stepped;
  ASSERT_TRUE(calm.ok());
  ASSERT_TRUE(calm.Load(body));
  ASSERT_TRUE(stepped.Load(body));
  ExpectCalmRunAsStepped(calm, stepped,
                         {0xFD8, 0xFE8, 0xFF2, 0xF9E, 0xF9D, 0xFD6, 0xFCC, 0x30, 0x31, 0x32, 0x33, 0x34},
                         0x31, 0x32);
}

// A port's hooks run in the calm loop without the loop handing over its
// PC and clock: a latch written there drives its pins at the end of the
// cycle, and the next instruction's read of the port sees them (the loop
// counts the PORTB reads that differ from the LATB write before them at
// 0x36). Run in batches of changing length, with Timer0 and Timer2
// interrupts, a loop of LATB and LATC writes each read back at once agrees
// at every batch's end with the same program stepped an instruction at a
// time.
TEST(Pic18Peripherals, CalmRunSeesItsPortWritesAsSteppedInstructionsDo) {
  const std::string body =
      "  goto start\n"
      "  org 8\n  incf 0x30, f\n"
      "  btfss PIR1, TMR2IF\n  bra no2\n  bcf PIR1, TMR2IF\n  incf 0x31, f\n  retfie FAST\n"
      "no2:\n  btfss INTCON, TMR0IF\n  retfie FAST\n  bcf INTCON, TMR0IF\n  incf 0x32, f\n  retfie FAST\n"
      "start:\n  clrf TRISB\n  clrf TRISC\n  movlw 0xC0\n  movwf T0CON\n"  // Timer0 on, 8 bits, 1:2
      "  movlw .13\n  movwf PR2\n  movlw 0x04\n  movwf T2CON\n  bsf PIE1, TMR2IE\n"
      "  bsf INTCON, TMR0IE\n  bsf INTCON, PEIE\n  bsf INTCON, GIE\n"
      "loop:\n  incf 0x33, f\n  movf 0x33, w\n  movwf LATB\n  movf PORTB, w\n  xorwf 0x34, f\n"
      "  xorwf 0x33, w\n  btfss STATUS, Z\n  incf 0x36, f\n"
      "  swapf 0x33, w\n  movwf LATC\n  movf PORTC, w\n  addwf 0x35, f\n  bra loop\n";
  Pic18F452 calm, stepped;
  ASSERT_TRUE(calm.ok());
  ASSERT_TRUE(calm.Load(body));
  ASSERT_TRUE(stepped.Load(body));
  ExpectCalmRunAsStepped(calm, stepped, {0xFD8, 0xF81, 0xF82, 0x30, 0x31, 0x32, 0x33, 0x34, 0x35, 0x36}, 0x31,
                         0x32);
  EXPECT_EQ(calm.reg(0x36), 0);
}

// The calm loop makes no test of the attention flag after each
// instruction: it sees the flag through the limit word, which whoever sets
// the flag lowers after it. Set by a write hook (as a host callback posting
// a command does), the run still ends right after the instruction that ran
// the hook: here the 50th MOVWF to 0x40, the 198th instruction, with the
// INCF after it not yet run.
namespace {
struct RaiseOnWrite {
  CRegister* reg;
  std::atomic<bool>* attention;
  std::atomic<int32_t>* limit;
  int writes = 0;
  static void OnWrite(void* context, int, uint8_t* value) {
    RaiseOnWrite* r = static_cast<RaiseOnWrite*>(context);
    r->reg->Store(*value);
    if (++r->writes == 50) {
      r->attention->store(true);
      r->limit->store(kAttentionLimit);
    }
  }
};
}  // namespace

TEST(Pic18Peripherals, CalmRunEndsAfterTheInstructionThatRaisedAttention) {
  Pic18F452 m;
  ASSERT_TRUE(m.ok());
  ASSERT_TRUE(m.Load("  movlw 0x3F\n  movwf PR2\n  movlw 0x04\n  movwf T2CON\n"  // Timer2 on: due clocks
                     "loop:\n  movf 0x20, w\n  movwf 0x40\n  incf 0x20, f\n  bra loop\n"));
  m.Steps(4);
  std::atomic<bool> attention{false};
  std::atomic<int32_t> limit{0};
  RaiseOnWrite raise{m.core().map().at(0x40), &attention, &limit};
  raise.reg->SetWriteHook(Hook<WriteHookFn>{&raise, &RaiseOnWrite::OnWrite, 0});
  RunLimits limits;
  limits.breakpoint_mark = m.core().breakpoint_mark();
  limits.attention = &attention;
  limits.limit = &limit;
  EXPECT_EQ(m.core().RunInstructions(1 << 20, limits), 198);
  EXPECT_EQ(raise.writes, 50);
  EXPECT_EQ(m.reg(0x20), 49);
  EXPECT_EQ(m.reg(0x40), 49);
}

// Raised by another thread while a long run goes on (as a host thread that
// asks for the simulator lock does), the flag ends the run long before its
// count, at an instruction's end: the state agrees with the same number of
// instructions stepped. Timer2's interrupts keep the calm loop leaving and
// entering meanwhile.
TEST(Pic18Peripherals, CalmRunEndsSoonAfterAnotherThreadRaisesAttention) {
  const std::string body =
      "  goto start\n  org 8\n  bcf PIR1, TMR2IF\n  incf 0x22, f\n  retfie FAST\n"
      "start:\n  movlw 0x3F\n  movwf PR2\n  movlw 0x04\n  movwf T2CON\n"
      "  bsf PIE1, TMR2IE\n  bsf INTCON, PEIE\n  bsf INTCON, GIE\n"
      "loop:\n  incf 0x20, f\n  btfsc STATUS, C\n  incf 0x21, f\n  bra loop\n";
  Pic18F452 calm, stepped;
  ASSERT_TRUE(calm.ok());
  ASSERT_TRUE(calm.Load(body));
  ASSERT_TRUE(stepped.Load(body));
  std::atomic<bool> attention{false};
  std::atomic<int32_t> limit{0};
  RunLimits limits;
  limits.breakpoint_mark = calm.core().breakpoint_mark();
  limits.attention = &attention;
  limits.limit = &limit;
  const int kCount = 0x7FFFFFFF;
  std::thread raiser([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    attention.store(true);
    limit.store(kAttentionLimit);
  });
  const int n = calm.core().RunInstructions(kCount, limits);
  raiser.join();
  ASSERT_GT(n, 0);
  ASSERT_LT(n, kCount);
  stepped.Steps(n);
  EXPECT_EQ(calm.cycles(), stepped.cycles());
  EXPECT_EQ(calm.core().pc(), stepped.core().pc());
  for (uint32_t a : {0x20u, 0x21u, 0x22u, 0xFD8u}) EXPECT_EQ(calm.reg(a), stepped.reg(a)) << std::hex << a;
  EXPECT_GT(calm.reg(0x22) + 256 * calm.reg(0x21), 0);
}
