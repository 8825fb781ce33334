// libemulon14x.so driven through its exports on the generated PIC16F1827
// description: pins and host connections, the EEPROM window, breakpoints,
// the stack registers and step back.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

#include "core/sim_exports.h"
#include "intel_hex.h"
#include "platform/platform.h"
#include "returns_within_test_support.h"
#include "status_queue_test_support.h"
#include "support/gputils_oracle.h"

using namespace tarvix;

namespace {

// The exports of the simulator library as typed pointers. SIM_FN takes each pointer's type from
// the declared function, and BIND looks the export up under the same name. Load returns false at
// the first one missing, so after true every pointer here is set. A new export needs an entry in
// both lists.
struct Api {
  platform::SharedLibrary lib;
#define SIM_FN(name) decltype(&::name) name = nullptr;
  SIM_FN(SimDLLInit) SIM_FN(SimDLLCleanup) SIM_FN(SimSetTarget) SIM_FN(SimRun) SIM_FN(SimStepInto)
  SIM_FN(SimStepOver) SIM_FN(SimStepBack) SIM_FN(SimPowerOnReset) SIM_FN(SimStop) SIM_FN(SimSaveState)
  SIM_FN(SimSetStatusCallBack) SIM_FN(SimSetBreakpoint) SIM_FN(SimDeleteBreakpoint) SIM_FN(SimGetProgMem)
  SIM_FN(SimSetProgMem) SIM_FN(SimGetReg) SIM_FN(SimGetWReg) SIM_FN(SimSetWReg) SIM_FN(SimGetPCReg)
  SIM_FN(SimGetStackPointer) SIM_FN(SimGetStack) SIM_FN(SimSetStack) SIM_FN(SimGetPinGroupList)
  SIM_FN(SimMakeConnectionToPin) SIM_FN(SimReleaseConnection) SIM_FN(SimSetConnectionV)
  SIM_FN(SimSetConnectionR) SIM_FN(SimGetPinV) SIM_FN(SimAddPinVChangeCallBack)
  SIM_FN(SimRemovePinVChangeCallBack) SIM_FN(SimWaitForLock) SIM_FN(SimUnlock)
#undef SIM_FN

  bool Load() {
    if (!lib.Open(std::string(TARVIX_BIN_DIR) + "/libemulon14x.so")) return false;
#define BIND(name) name = lib.Function<decltype(name)>(#name); if (!name) return false;
    BIND(SimDLLInit) BIND(SimDLLCleanup) BIND(SimSetTarget) BIND(SimRun) BIND(SimStepInto)
    BIND(SimStepOver) BIND(SimStepBack) BIND(SimPowerOnReset) BIND(SimStop) BIND(SimSaveState)
    BIND(SimSetStatusCallBack) BIND(SimSetBreakpoint) BIND(SimDeleteBreakpoint) BIND(SimGetProgMem)
    BIND(SimSetProgMem) BIND(SimGetReg) BIND(SimGetWReg) BIND(SimSetWReg) BIND(SimGetPCReg)
    BIND(SimGetStackPointer) BIND(SimGetStack) BIND(SimSetStack) BIND(SimGetPinGroupList)
    BIND(SimMakeConnectionToPin) BIND(SimReleaseConnection) BIND(SimSetConnectionV)
    BIND(SimSetConnectionR) BIND(SimGetPinV) BIND(SimAddPinVChangeCallBack)
    BIND(SimRemovePinVChangeCallBack) BIND(SimWaitForLock) BIND(SimUnlock)
#undef BIND
    return true;
  }
};

std::vector<int> g_voltages;

// Keeps the changes reported under user value 7, which the pin test registers with.
void OnVoltage(void*, int millivolts, int user, int) {
  if (user == 7) g_voltages.push_back(millivolts);
}

// Runs the simulator as a host does: the loop has its own thread, while the test body posts
// commands and waits for the statuses that answer them. A status left unread would be taken for
// the answer to the next command.
class Emulon14x : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(api_.Load());
    simtest::ClearStatuses();
    g_voltages.clear();
    void* proc = nullptr;
    void* context = nullptr;
    ASSERT_EQ(api_.SimDLLInit(&proc, &context), 0);
    // Captured by value, because the thread outlives these locals of SetUp.
    loop_ = std::thread([proc, context] { reinterpret_cast<SimLoopProc>(proc)(context); });
    api_.SimSetStatusCallBack(&simtest::OnStatus, 0);
    ASSERT_EQ(api_.SimSetTarget((std::string(TARVIX_BIN_DIR) + "/config/PIC16F1827.tgx").c_str()), 0);
    // A folder per test name keeps one test's prog.hex apart from another's.
    dir_ = oracle::FreshFolder(TARVIX_TEST_TMP, std::string("emulon14x-") +
                                                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
  }

  void TearDown() override {
    // Cleanup comes before the join, which would otherwise wait on a loop still running. The
    // thread is not joinable if SetUp stopped before starting it.
    api_.SimDLLCleanup();
    if (loop_.joinable()) loop_.join();
  }

  void LoadProgram(const std::string& body) {
    oracle::ToolResult r = oracle::Assemble(dir_, "prog", "p16f1827", "  #include <p16f1827.inc>\n" + body + "\n  end\n");
    ASSERT_TRUE(r.ok) << r.error << r.output;
    std::map<uint32_t, uint16_t> words;
    std::string error;
    ASSERT_TRUE(ReadHexFileWords(dir_ + "/prog.hex", &words, &error)) << error;
    for (const auto& w : words) {
      // The hex file counts bytes and program memory counts words, so byte address 6 goes to word
      // 3. The limit 0x10000 keeps the writes to words 0 to 0x7FFF.
      if (w.first >= 0x10000) continue;
      api_.SimSetProgMem(static_cast<int>(w.first / 2), w.second);
    }
    api_.SimPowerOnReset();
    // Takes the reset's status off the queue, so that the next one read belongs to the test's own
    // command.
    ASSERT_EQ(Next(), 5);
  }

  // Statuses these tests expect: 2 after a step, 5 after power-on reset, 6 at a breakpoint, 9
  // after a step back.
  int Next() { return simtest::NextStatus(); }
  void Step(int n = 1) {
    for (int i = 0; i < n; ++i) {
      api_.SimStepInto();
      // Waiting for each step's status means that registers read afterwards show the finished
      // instruction.
      ASSERT_EQ(Next(), 2);
    }
  }
  int Pc() {
    int pc = -1;
    api_.SimGetPCReg(&pc);
    return pc;
  }
  uint8_t Reg(int index) {
    unsigned char v = 0;
    api_.SimGetReg(index, &v);
    return v;
  }
  int PinV(void* c) {
    int v = -1;
    api_.SimGetPinV(c, &v);
    return v;
  }

  Api api_;
  std::thread loop_;
  std::string dir_;
};

}  // namespace

TEST_F(Emulon14x, PortPinDrivesAHostLoadAndReadsAHostSource) {
  LoadProgram("  movlb 1\n  bcf TRISB, 3\n  movlb 0\n  bsf PORTB, 3\n  movf PORTB, w\n  bcf PORTB, 3\nloop:\n  bra loop\n");
  char list[1024];
  ASSERT_EQ(api_.SimGetPinGroupList(list, sizeof list), 0);
  EXPECT_EQ(std::string(list).compare(0, 4, "ALL="), 0);
  EXPECT_NE(std::string(list).find(",RB7|AN6|"), std::string::npos);
  EXPECT_NE(std::string(list).find(",VSS,VDD"), std::string::npos);

  void* load = nullptr;
  ASSERT_EQ(api_.SimMakeConnectionToPin("RB3", &load), 0);
  ASSERT_EQ(api_.SimSetConnectionR(load, 1000), 0);
  ASSERT_EQ(api_.SimSetConnectionV(load, 0), 0);
  ASSERT_EQ(api_.SimAddPinVChangeCallBack(load, &OnVoltage, 7, 0), 0);
  void* source = nullptr;
  ASSERT_EQ(api_.SimMakeConnectionToPin("RB0", &source), 0);
  api_.SimSetConnectionR(source, 100);
  api_.SimSetConnectionV(source, 4000);
  Step(4);  // through BSF PORTB,3
  // The load pulls the pin towards 0, so it reads less than the 4999 that the driven RA6 shows in
  // the step-back test.
  EXPECT_EQ(PinV(load), 4065);
  EXPECT_EQ(PinV(source), 3999) << "an input (pull-ups off after reset) against a 4000 mV source";
  Step(1);
  unsigned char w = 0;
  api_.SimGetWReg(&w);
  EXPECT_EQ(w & 0x09, 0x09) << "RB3 driven high and RB0 held high by the host";
  Step(1);
  EXPECT_EQ(PinV(load), 0);
  // The callback was added on the RB3 connection alone, so the source on RB0 adds no entry, and
  // the steps that leave RB3 unchanged add none either.
  EXPECT_EQ(g_voltages, (std::vector<int>{4065, 0}));
  EXPECT_EQ(api_.SimRemovePinVChangeCallBack(load, &OnVoltage, 7, 0), 0);
  // Here 1 answers a live connection and 0 a null one, whereas SimMakeConnectionToPin returns 0 on
  // success and 1 for a pin the device lacks.
  EXPECT_EQ(api_.SimReleaseConnection(load), 1);
  EXPECT_EQ(api_.SimReleaseConnection(nullptr), 0);
  EXPECT_EQ(api_.SimMakeConnectionToPin("RH0", &load), 1);
}

TEST_F(Emulon14x, EepromWindowBreakpointMarkAndStack) {
  LoadProgram("  call sub\nloop:\n  bra loop\nsub:\n  nop\n  return\n");
  EXPECT_EQ(api_.SimSetProgMem(0xF002, 0x77), 0);
  unsigned short word = 0;
  api_.SimGetProgMem(0xF002, &word);
  EXPECT_EQ(word, 0x77);
  api_.SimGetProgMem(0x7FFF, &word);
  EXPECT_EQ(word, 0);
  api_.SimGetProgMem(0x1000, &word);
  EXPECT_EQ(word, 0xFFFF) << "outside the device";

  // CALL, BRA and NOP fill words 0 to 2, so word 3 is the RETURN. While the breakpoint is set,
  // reading that word gives the mark 0x007F instead of the instruction.
  api_.SimSetBreakpoint(3);
  api_.SimGetProgMem(3, &word);
  EXPECT_EQ(word, 0x007F);
  api_.SimRun();
  // The run stops before RETURN executes, so the address pushed by CALL, word 1, is still on the
  // stack.
  EXPECT_EQ(Next(), 6);
  EXPECT_EQ(Pc(), 3);
  unsigned char sp = 0;
  api_.SimGetStackPointer(&sp);
  EXPECT_EQ(sp, 1);
  int entry = -1;
  api_.SimGetStack(0, &entry);
  EXPECT_EQ(entry, 1);
  EXPECT_EQ(Reg(0xFEE), 1) << "TOSL";
  // With one level in use, entry 0 is also the top of the stack, so a write to it must show in
  // TOSL.
  api_.SimSetStack(0, 2);
  EXPECT_EQ(Reg(0xFEE), 2);
  api_.SimSetStack(0, 1);
  api_.SimDeleteBreakpoint(3);
  api_.SimGetProgMem(3, &word);
  EXPECT_EQ(word, 0x0008) << "RETURN again";
  api_.SimSetWReg(0x5A);
  unsigned char w = 0;
  api_.SimGetWReg(&w);
  EXPECT_EQ(w, 0x5A);
  EXPECT_EQ(Reg(0x09), 0x5A) << "WREG is W";
}

TEST_F(Emulon14x, StepBackRestoresRegistersPinsAndTimer) {
  // OPTION_REG = 0x08 takes the prescaler away from Timer0 and clocks it from the instruction
  // cycle, so it counts once per cycle. The value 0x40 is bit 6, which drives RA6.
  LoadProgram("  movlb 1\n  movlw 0x08\n  movwf OPTION_REG\n  clrf TRISA\n  movlb 0\n  movlw 0x40\n"
              "  movwf PORTA\n  incf 0x20, f\n  clrf PORTA\nloop:\n  bra loop\n");
  void* probe = nullptr;
  ASSERT_EQ(api_.SimMakeConnectionToPin("RA6", &probe), 0);
  api_.SimSetConnectionR(probe, -1);
  Step(7);  // through MOVWF PORTA
  EXPECT_EQ(PinV(probe), 4999);
  uint8_t tmr0 = Reg(0x15);
  // Saved after PORTA is set and before INCF, so the two steps that follow are what the step back
  // has to undo.
  ASSERT_EQ(api_.SimSaveState(), 0);
  Step(2);
  EXPECT_EQ(Reg(0x20), 1);
  EXPECT_EQ(PinV(probe), 0);
  // One step back undoes both steps, as it returns to the saved state and not to the previous
  // instruction.
  api_.SimStepBack();
  EXPECT_EQ(Next(), 9);
  EXPECT_EQ(Reg(0x20), 0);
  EXPECT_EQ(Reg(0x15), tmr0);
  EXPECT_EQ(PinV(probe), 4999);
  Step(1);
  EXPECT_EQ(Reg(0x20), 1);
  // INCF takes one cycle, hence one count more; the cast lets a count of 255 wrap to 0 as the
  // register does.
  EXPECT_EQ(Reg(0x15), static_cast<uint8_t>(tmr0 + 1)) << "Timer0 goes on from its restored count";
}

// A host may close while it holds the simulator lock; the loop still ends.
TEST_F(Emulon14x, CleanupReturnsWhileTheCallerHoldsTheLock) {
  // The program loops without end, so cleanup meets a simulator that is still running.
  LoadProgram("loop:\n  incf 0x20, f\n  bra loop\n");
  api_.SimRun();
  simtest::ExpectCleanupReturnsWhileTheCallerHoldsTheLock(api_, loop_);
}

TEST_F(Emulon14x, TargetThatIsAFolderCannotBeOpened) {
  // SetUp has already loaded a valid target, so this is a second call on a working simulator, and
  // it must report the failure by its return value.
  EXPECT_EQ(api_.SimSetTarget(dir_.c_str()), 2);
}
