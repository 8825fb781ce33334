// libemulon16.so driven as a host drives it: loaded with dlopen, the loop on
// a thread of the host's, commands posted and statuses awaited.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "core/sim_exports.h"
#include "intel_hex.h"
#include "platform/platform.h"
#include "returns_within_test_support.h"
#include "status_queue_test_support.h"
#include "support/gputils_oracle.h"

using namespace tarvix;

namespace {

// A PIC18 description with the registers these programs use.
const char kDeviceText[] =
    "FileFormatVersion = \"1.0\"\n"
    "Configure Core { Type = PIC18F; }\n"
    "Configure Instructions { InstructionSet = PIC18; }\n"
    "Configure ProgramMemory { AddressRange = 0x0 -> 0x7FFF; }\n"
    "Configure AccessBank { SplitAddr = 0x7F; }\n"
    "Configure StackHardware { StackDepth = 31; }\n"
    "RegisterSF STATUS { Address = 0xFD8; BitNames = \"\", \"\", \"\", \"N\", \"OV\", \"Z\", \"DC\", \"C\"; }\n"
    "RegisterSF WREG { Address = 0xFE8; }\n"
    "RegisterSF BSR { Address = 0xFE0; }\n"
    "RegisterSF PCL { Address = 0xFF9; }\n"
    "RegisterSF PCLATH { Address = 0xFFA; }\n"
    "RegisterSF PCLATU { Address = 0xFFB; }\n"
    "RegisterSF TBLPTRU { Address = 0xFF8; }\n"
    "RegisterSF TBLPTRH { Address = 0xFF7; }\n"
    "RegisterSF TBLPTRL { Address = 0xFF6; }\n"
    "RegisterSF TABLAT { Address = 0xFF5; }\n"
    "RegisterSF INTCON { Address = 0xFF2; BitNames = \"GIE|GIEH\", \"PEIE|GIEL\", \"TMR0IE\", \"INT0IE\", \"RBIE\", \"TMR0IF\", \"INT0IF\", \"RBIF\"; }\n"
    "RegisterSF RCON { Address = 0xFD0; BitNames = \"IPEN\"; }\n"
    "RegisterGP [0x600] { Address = 0x0; }\n"
    "Configure PORT B { PinNames = \"RB0|INT0\", \"RB1|INT1\"; }\n";

struct Api {
  platform::SharedLibrary lib;
#define SIM_FN(name) decltype(&::name) name = nullptr;
  SIM_FN(SimDLLInit) SIM_FN(SimDLLCleanup) SIM_FN(SimSetTarget) SIM_FN(SimRun) SIM_FN(SimStepInto)
  SIM_FN(SimStepOver) SIM_FN(SimStepOut) SIM_FN(SimStepBack) SIM_FN(SimPowerOnReset) SIM_FN(SimReset)
  SIM_FN(SimStop) SIM_FN(SimSaveState) SIM_FN(SimSetStatusCallBack) SIM_FN(SimGetClk)
  SIM_FN(SimSetBreakpoint) SIM_FN(SimDeleteBreakpoint) SIM_FN(SimSetRegWatch) SIM_FN(SimDeleteRegWatch)
  SIM_FN(SimGetProgMem) SIM_FN(SimSetProgMem) SIM_FN(SimGetReg) SIM_FN(SimSetReg) SIM_FN(SimGetWReg)
  SIM_FN(SimGetPCReg) SIM_FN(SimGetStackPointer) SIM_FN(SimGetPinGroupList)
  SIM_FN(SimMakeConnectionToPin) SIM_FN(SimReleaseConnection) SIM_FN(SimWaitForLock) SIM_FN(SimUnlock)
  SIM_FN(SimSetPCReg) SIM_FN(SimSetInstCallBack) SIM_FN(SimRemoveInstCallBack) SIM_FN(SimSetClkCallBack)
  SIM_FN(SimRemoveClkCallBack)
#undef SIM_FN

  bool Load() {
    if (!lib.Open(std::string(TARVIX_BIN_DIR) + "/libemulon16.so")) return false;
#define BIND(name) name = lib.Function<decltype(name)>(#name); if (!name) return false;
    BIND(SimDLLInit) BIND(SimDLLCleanup) BIND(SimSetTarget) BIND(SimRun) BIND(SimStepInto)
    BIND(SimStepOver) BIND(SimStepOut) BIND(SimStepBack) BIND(SimPowerOnReset) BIND(SimReset)
    BIND(SimStop) BIND(SimSaveState) BIND(SimSetStatusCallBack) BIND(SimGetClk)
    BIND(SimSetBreakpoint) BIND(SimDeleteBreakpoint) BIND(SimSetRegWatch) BIND(SimDeleteRegWatch)
    BIND(SimGetProgMem) BIND(SimSetProgMem) BIND(SimGetReg) BIND(SimSetReg) BIND(SimGetWReg)
    BIND(SimGetPCReg) BIND(SimGetStackPointer) BIND(SimGetPinGroupList)
    BIND(SimMakeConnectionToPin) BIND(SimReleaseConnection) BIND(SimWaitForLock) BIND(SimUnlock)
    BIND(SimSetPCReg) BIND(SimSetInstCallBack) BIND(SimRemoveInstCallBack) BIND(SimSetClkCallBack)
    BIND(SimRemoveClkCallBack)
#undef BIND
    return true;
  }
};


class Emulon16 : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(api_.Load());
    simtest::ClearStatuses();
    void* proc = nullptr;
    void* context = nullptr;
    ASSERT_EQ(api_.SimDLLInit(&proc, &context), 0);
    loop_ = std::thread([proc, context] { reinterpret_cast<SimLoopProc>(proc)(context); });
    api_.SimSetStatusCallBack(&simtest::OnStatus, 0);
    dir_ = oracle::FreshFolder(TARVIX_TEST_TMP, std::string("emulon16-") +
                                                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
    ASSERT_TRUE(platform::WriteFileAtomically(dir_ + "/dev.tgx", kDeviceText));
    ASSERT_EQ(api_.SimSetTarget((dir_ + "/missing.tgx").c_str()), 2);
    ASSERT_EQ(api_.SimSetTarget(dir_.c_str()), 2) << "a folder is no description file";
    ASSERT_EQ(api_.SimSetTarget((dir_ + "/dev.tgx").c_str()), 0);
  }

  void TearDown() override {
    api_.SimDLLCleanup();
    if (loop_.joinable()) loop_.join();
  }

  void LoadProgram(const std::string& body) {
    oracle::ToolResult r =
        oracle::Assemble(dir_, "prog", "p18f452", "  #include <p18f452.inc>\n" + body + "\n  end\n");
    ASSERT_TRUE(r.ok) << r.error;
    std::map<uint32_t, uint16_t> words;
    std::string error;
    ASSERT_TRUE(ReadHexFileWords(dir_ + "/prog.hex", &words, &error)) << error;
    for (const auto& w : words) {
      api_.SimSetProgMem(static_cast<int>(w.first), w.second);
    }
    api_.SimPowerOnReset();
    ASSERT_EQ(Next(), 5);
  }

  // The next status, or -1 after a bounded wait.
  int Next() { return simtest::NextStatus(); }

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

  Api api_;
  std::thread loop_;
  std::string dir_;
};

const char kProgram[] =
    "  org 0\n"
    "  movlw 5\n"          // 0x00
    "  movwf 0x20,0\n"     // 0x02
    "  call sub\n"         // 0x04
    "  incf 0x21,1,0\n"    // 0x08
    "loop:\n"
    "  incf 0x22,1,0\n"    // 0x0A
    "  bra loop\n"         // 0x0C
    "sub:\n"
    "  decf 0x20,1,0\n"    // 0x0E
    "  nop\n"              // 0x10
    "  return 0\n";        // 0x12

// What an instruction callback sees at each call (the clock, PC, W and a
// register), and what it changes: a register written and a jump made from
// it, and the stop that ends the run. A sparse callback reads the PC, W
// and the register only at every 13th call and near its changes, and at
// the others calls nothing of the simulator's.
struct CallbackRun {
  Api* api = nullptr;
  bool sparse = false;
  std::vector<std::array<int, 4>> calls;
};
CallbackRun* g_callback_run = nullptr;

void LogInstruction(int, int clock) {
  CallbackRun& run = *g_callback_run;
  int pc = -1;
  unsigned char w = 0, r = 0;
  const size_t n = run.calls.size() + 1;
  bool looks = !run.sparse || n % 13 == 0;
  for (size_t at = 100, step = 50; at < 5000 && !looks; at += step++) looks = n >= at && n <= at + 9;
  if (looks) {
    run.api->SimGetPCReg(&pc);
    run.api->SimGetWReg(&w);
    run.api->SimGetReg(0x22, &r);
  }
  run.calls.push_back({clock, pc, w, r});
  // At calls a step apart that grows by one, so that they fall on every
  // kind of cycle: a flushed one, the first of a jump, an instruction's
  // only one.
  for (size_t at = 100, step = 50; at < 5000; at += step++) {
    if (n == at) run.api->SimSetReg(0x22, static_cast<int>(n & 0xFF));
    if (n == at + 7) run.api->SimSetPCReg(0x18);  // odd
  }
  if (n == 5000) run.api->SimStop();
}

void IgnoreClock(int, int) {}

}  // namespace

// A run with instruction callbacks only goes by whole instructions; one
// with a clock callback as well goes phase by phase. The instruction
// callback sees the same at each call either way, and what it does there
// has the same effect, whether it calls the simulator at every call or
// only now and then.
TEST_F(Emulon16, InstructionCallbacksSeeTheSameWithOrWithoutClockCallbacks) {
  const char program[] =
      "  org 0\n"
      "  movlw 5\n"
      "  movwf 0x20, ACCESS\n"
      "top:\n"                     // 0x04
      "  call sub\n"
      "  incf 0x21, F, ACCESS\n"
      "  btfsc 0x21, 0, ACCESS\n"
      "  bra odd\n"
      "  movff 0x21, 0x23\n"
      "  goto top\n"
      "odd:\n"                     // 0x18
      "  incf 0x22, F, ACCESS\n"
      "  bra top\n"
      "sub:\n"
      "  decf 0x20, F, ACCESS\n"
      "  nop\n"
      "  return 0\n";
  for (const bool sparse : {false, true}) {
    SCOPED_TRACE(sparse ? "sparse" : "every call");
    std::vector<std::array<int, 4>> logs[2];
    std::vector<int> ends[2];
    for (int phased = 0; phased < 2; ++phased) {
      LoadProgram(program);
      CallbackRun run;
      run.api = &api_;
      run.sparse = sparse;
      g_callback_run = &run;
      api_.SimSetInstCallBack(&LogInstruction, 0);
      if (phased) api_.SimSetClkCallBack(&IgnoreClock, 0);
      api_.SimRun();
      // A jump out of the subroutine leaves its return address: the stack
      // overflows now and then (and the run goes on), the same either way.
      int status;
      while ((status = Next()) == 12) {
      }
      EXPECT_EQ(status, 3);
      api_.SimRemoveInstCallBack(&LogInstruction, 0);
      api_.SimRemoveClkCallBack(&IgnoreClock, 0);
      g_callback_run = nullptr;
      logs[phased] = run.calls;
      ends[phased] = {Pc(), Reg(0x20), Reg(0x21), Reg(0x22), Reg(0x23)};
    }
    ASSERT_EQ(logs[0].size(), logs[1].size());
    EXPECT_GE(logs[0].size(), 5000u);
    for (size_t i = 0; i < logs[0].size(); ++i) ASSERT_EQ(logs[0][i], logs[1][i]) << "call " << i + 1;
    EXPECT_EQ(ends[0], ends[1]);
  }
}

// A second description makes a device of its own: nothing of the first
// one's program or registers is left (a register it lacks reads as none),
// and it runs a program as the first did.
TEST_F(Emulon16, SecondTargetIsAFreshDevice) {
  LoadProgram(kProgram);
  api_.SimStepInto();
  EXPECT_EQ(Next(), 2);
  api_.SimStepInto();
  EXPECT_EQ(Next(), 2);
  ASSERT_EQ(Reg(0x20), 5);
  ASSERT_EQ(Reg(0x300), 0);
  std::string smaller = kDeviceText;
  const std::string block = "RegisterGP [0x600]";
  smaller.replace(smaller.find(block), block.size(), "RegisterGP [0x100]");
  ASSERT_TRUE(platform::WriteFileAtomically(dir_ + "/smaller.tgx", smaller));
  ASSERT_EQ(api_.SimSetTarget((dir_ + "/smaller.tgx").c_str()), 0);
  unsigned short word = 0;
  api_.SimGetProgMem(0x00, &word);
  EXPECT_EQ(word, 0xFFFF);
  EXPECT_EQ(Reg(0x20), 0);
  EXPECT_EQ(Reg(0x300), 0xFF);
  EXPECT_EQ(Pc(), 0);
  LoadProgram(kProgram);
  api_.SimStepInto();
  EXPECT_EQ(Next(), 2);
  api_.SimStepInto();
  EXPECT_EQ(Next(), 2);
  EXPECT_EQ(Reg(0x20), 5);
}

TEST_F(Emulon16, BreakpointStopsBeforeItsInstructionAndRunResumesFromIt) {
  LoadProgram(kProgram);
  unsigned short word = 0;
  api_.SimGetProgMem(0x0E, &word);
  EXPECT_EQ(word, 0x0620);  // decf 0x20,F,ACCESS
  api_.SimSetBreakpoint(0x0E);
  api_.SimGetProgMem(0x0E, &word);
  EXPECT_EQ(word, 0x00FE);
  api_.SimRun();
  EXPECT_EQ(Next(), 6);
  EXPECT_EQ(Pc(), 0x0E);
  EXPECT_EQ(Reg(0x20), 5);
  api_.SimStepInto();  // executes the instruction under the breakpoint
  EXPECT_EQ(Next(), 2);
  EXPECT_EQ(Reg(0x20), 4);
  api_.SimDeleteBreakpoint(0x0E);
  api_.SimGetProgMem(0x0E, &word);
  EXPECT_EQ(word, 0x0620);
}

TEST_F(Emulon16, StepOverACallAndStepOutOfASubroutine) {
  LoadProgram(kProgram);
  api_.SimStepInto();
  EXPECT_EQ(Next(), 2);
  api_.SimStepInto();
  EXPECT_EQ(Next(), 2);
  EXPECT_EQ(Pc(), 0x04);
  api_.SimStepOver();  // runs the whole subroutine
  EXPECT_EQ(Next(), 1);
  EXPECT_EQ(Pc(), 0x08);
  EXPECT_EQ(Reg(0x20), 4);

  api_.SimPowerOnReset();
  EXPECT_EQ(Next(), 5);
  api_.SimSetBreakpoint(0x10);
  api_.SimRun();
  EXPECT_EQ(Next(), 6);
  api_.SimDeleteBreakpoint(0x10);
  unsigned char sp = 0;
  api_.SimGetStackPointer(&sp);
  EXPECT_EQ(sp, 1);
  api_.SimStepOut();
  EXPECT_EQ(Next(), 8);
  EXPECT_EQ(Pc(), 0x08);
}

TEST_F(Emulon16, StepBackRestoresTheSavedState) {
  LoadProgram(kProgram);
  api_.SimStepBack();
  EXPECT_EQ(Next(), 11);  // nothing saved yet
  api_.SimStepInto();
  EXPECT_EQ(Next(), 2);
  int clk_before = 0, clk_after = 0;
  api_.SimGetClk(&clk_before);
  ASSERT_EQ(api_.SimSaveState(), 0);
  api_.SimStepInto();
  EXPECT_EQ(Next(), 2);
  EXPECT_EQ(Reg(0x20), 5);
  api_.SimStepBack();
  EXPECT_EQ(Next(), 9);
  EXPECT_EQ(Reg(0x20), 0);
  EXPECT_EQ(Pc(), 0x02);
  api_.SimGetClk(&clk_after);
  EXPECT_EQ(clk_after, clk_before);
}

TEST_F(Emulon16, WatchHitsWhileRunningAndStopEndsTheRun) {
  LoadProgram(kProgram);
  void* watch = nullptr;
  EXPECT_EQ(api_.SimSetRegWatch(0x21, 0, &watch), 0);
  EXPECT_NE(watch, nullptr);
  void* none = &watch;
  EXPECT_EQ(api_.SimSetRegWatch(0x700, 0, &none), 1);  // unmapped
  EXPECT_EQ(none, nullptr);
  api_.SimRun();
  EXPECT_EQ(Next(), 10);
  // The run goes on after the watch hit: the loop keeps counting.
  bool went_on = false;
  for (int i = 0; i < 2000 && !went_on; ++i) {
    went_on = Reg(0x22) > 3;
    if (!went_on) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_TRUE(went_on);
  api_.SimStop();
  EXPECT_EQ(Next(), 3);
  EXPECT_EQ(api_.SimDeleteRegWatch(watch), 0);
  EXPECT_EQ(api_.SimDeleteRegWatch(nullptr), 1);
}

// While nobody observes W, STATUS and TABLAT the run takes and stores
// their bytes without asking; a watch on any of them is still hit by the
// instructions that set them while running.
TEST_F(Emulon16, WatchOnWStatusOrTablatHitsWhileRunning) {
  for (int address : {0xFE8, 0xFD8, 0xFF5}) {
    LoadProgram(
        "  org 0\n"
        "  movlw 0x37\n"
        "  addlw 0xF0\n"  // STATUS: C alone
        "  tblrd*\n"      // TABLAT: 0x37, the byte at 0
        "loop:\n"
        "  btg 0x20, 0, ACCESS\n"
        "  bra loop\n");
    api_.SimSetReg(address, 0);
    void* watch = nullptr;
    ASSERT_EQ(api_.SimSetRegWatch(address, 0, &watch), 0) << address;
    api_.SimRun();
    EXPECT_EQ(Next(), 10) << address;
    api_.SimStop();
    int status = Next();
    while (status == 10) status = Next();
    EXPECT_EQ(status, 3) << address;
    EXPECT_EQ(api_.SimDeleteRegWatch(watch), 0) << address;
  }
}

// Every return-stack overflow in a run is reported, each after the
// instruction that raised it, also when a two-cycle RCALL raises it and
// further ones follow within the same run of instructions.
TEST_F(Emulon16, EachStackOverflowWhileRunningIsReported) {
  LoadProgram(
      "  org 0\n"
      "  movlw d'70'\n"
      "  movwf 0x20, ACCESS\n"
      "again:\n"
      "  rcall next\n"  // pushes without a return: 31 fit, then every 31st wraps
      "next:\n"
      "  decfsz 0x20, F, ACCESS\n"
      "  bra again\n"
      "done:\n"
      "  nop\n");
  api_.SimSetBreakpoint(0x0A);  // done
  api_.SimRun();
  EXPECT_EQ(Next(), 12);  // the 32nd push
  EXPECT_EQ(Next(), 12);  // the 63rd
  EXPECT_EQ(Next(), 6);
  EXPECT_EQ(Pc(), 0x0A);
  unsigned char sp = 0;
  api_.SimGetStackPointer(&sp);
  EXPECT_EQ(sp, 70 - 62);
}

TEST_F(Emulon16, RegistersPinsAndIdleStop) {
  LoadProgram(kProgram);
  EXPECT_EQ(Reg(0x700), 0xFF);  // no register there
  api_.SimSetReg(0x30, 0x1AB);
  EXPECT_EQ(Reg(0x30), 0xAB);
  char list[64];
  EXPECT_EQ(api_.SimGetPinGroupList(list, sizeof list), 0);
  EXPECT_STREQ(list, "ALL=RB0|INT0,RB1|INT1,VSS,VDD");
  EXPECT_EQ(api_.SimGetPinGroupList(list, 4), 1);
  void* connection = nullptr;
  EXPECT_EQ(api_.SimMakeConnectionToPin("NOPE", &connection), 1);
  EXPECT_EQ(api_.SimMakeConnectionToPin("VDD", &connection), 0);
  EXPECT_EQ(api_.SimReleaseConnection(connection), 1);
  EXPECT_EQ(api_.SimReleaseConnection(nullptr), 0);
  api_.SimStop();
  EXPECT_EQ(Next(), 3);
}

// A host may close while it holds the simulator lock; the loop still ends.
TEST_F(Emulon16, CleanupReturnsWhileTheCallerHoldsTheLock) {
  LoadProgram(kProgram);
  api_.SimRun();
  simtest::ExpectCleanupReturnsWhileTheCallerHoldsTheLock(api_, loop_);
}

TEST(Emulon16NoSimulator, ExportsAnswerOneBeforeInit) {
  Api api;
  ASSERT_TRUE(api.Load());
  api.SimDLLCleanup();
  EXPECT_EQ(api.SimRun(), 1);
  EXPECT_EQ(api.SimSetTarget("x.tgx"), 1);
  EXPECT_EQ(api.SimDLLCleanup(), 0);
}
