/*
 * Exercises the register map, return stack, snapshots, lock, device setup and simulation loop
 * through a core whose instructions do nothing, so what a test sees comes from the shared code.
 * Most tests drive one object directly from the test thread; the lock and loop tests add threads
 * and poll with a bound, so a failure ends in an expectation and not in an endless wait. Host
 * hooks are plain function pointers without captures, which is why the counter and the probe they
 * report to are globals that a test sets up before use.
 */
#include <gtest/gtest.h>

#include "core/arc_stream.h"
#include "core/device_setup.h"
#include "core/register.h"
#include "core/target_core.h"
#include "peripherals/io_port.h"
#include "core/simulator.h"
#include "core/thread_lock.h"

#include <atomic>
#include <chrono>
#include <thread>

using namespace tarvix;
using namespace tarvix::sim;

namespace {

// A core with no instruction set, for the shared model.
class BareCore : public CTargetCore {
 public:
  // Sixteen program words and 4096 register slots; the slots must reach past 0xFE9, the highest
  // register address used in these tests.
  BareCore() : CTargetCore(16, 4096) {}
  int32_t FetchWord() override { return -1; }
  void ExecuteInstruction(int32_t) override {}
  int FinishInstructionCycle(uint8_t) override { return 0; }
  void ResetCore() override {}
  void PowerOnResetCore() override {}
  void SetUpCore() override {}
  uint16_t GetProgMem(uint32_t) const override { return 0; }
  void SetProgMem(uint32_t, uint16_t) override {}
  uint32_t GetProgMemAccessCount(uint32_t) const override { return 0; }
  void MarkProgramRange(uint32_t, uint32_t) override {}
  uint32_t pc() const override { return 0; }
  void SetPc(uint32_t) override {}
  int32_t prefetched() const override { return -1; }
  void set_prefetched(int32_t) override {}
  int64_t CallReturnAddress() const override { return -1; }
  CRegister* wreg() const override { return nullptr; }
  std::unique_ptr<CPicPeripheral> CreatePort(const std::string& letter) override {
    return std::unique_ptr<CPicPeripheral>(new CIoPort(letter, true));
  }
  void archive(CArcStream& stream) override {
    stream.tag("RegMap:");
    map_.archive(stream);
    stack_.archive(stream);
  }
};

int g_host_calls = 0;
void CountHostCall(int, int, int) { ++g_host_calls; }

}  // namespace

TEST(RegisterModel, MirroredRegisterIsOneObjectNotifiedOncePerCycle) {
  BareCore core;
  CRegister* r = new CRegister("PORTA", core.changed());
  core.map().Put(0x05, r);
  core.map().Put(0x85, r);
  r->host_callbacks().push_back({5, &CountHostCall, 0, 0});
  g_host_calls = 0;
  core.map().Write(0x85, 0x12);
  // Both writes reach the same register, so the changed list holds it once and the pass calls the
  // host once. That pass also empties the list, so the second one finds nothing to report.
  core.map().Write(0x05, 0x34);
  EXPECT_EQ(core.map().Peek(0x05), 0x34);
  core.RunChangedRegisterPasses();
  EXPECT_EQ(g_host_calls, 1);
  core.RunChangedRegisterPasses();
  EXPECT_EQ(g_host_calls, 1);
  EXPECT_EQ(core.map().FindByName("porta"), r);
  EXPECT_EQ(core.map().Peek(0x06), CRegisterMap::kNoValue);
  core.map().RemoveSlot(0x05);
  EXPECT_EQ(core.map().at(0x85), r);  // still held by its mirror
}

TEST(RegisterModel, WriteHookKeepsValueAcrossClear) {
  BareCore core;
  CRegister* r = new CRegister("FSR0L", core.changed());
  core.map().Put(0xFE9, r);
  r->Store(0x42);
  // The hook does nothing; its mere presence makes ClearAll leave the 0x42 alone. Setting an empty
  // hook takes it away again, and the next ClearAll brings the value to 0.
  r->SetWriteHook({nullptr, [](void*, int, uint8_t*) {}, 0});
  core.map().ClearAll();
  EXPECT_EQ(r->value(), 0x42);
  r->SetWriteHook({});
  core.map().ClearAll();
  EXPECT_EQ(r->value(), 0);
}

TEST(ReturnStack, WrapsAndFlags) {
  CTargetPcStack stack;
  stack.Init(2);
  stack.Push(1);
  stack.Push(2);
  EXPECT_FALSE(stack.overflow);
  stack.Push(3);  // wraps to entry 0
  EXPECT_TRUE(stack.overflow);
  EXPECT_EQ(stack.entry(0), 3);
  EXPECT_EQ(stack.sp(), 1);
  CTargetPcStack empty;
  empty.Init(3);
  // A pop at the bottom wraps to the last entry, which is 2 at depth 3, so it returns the 7
  // planted there and raises the underflow flag.
  empty.set_entry(2, 7);
  EXPECT_EQ(empty.Pop(), 7);
  EXPECT_TRUE(empty.underflow);
  CTargetPcStack none;  // depth 0 touches nothing
  none.Push(1);
  EXPECT_EQ(none.Pop(), 0);
}

TEST(Snapshots, RingKeepsNinetyNineRecordsNewestFirst) {
  BareCore core;
  CRegister* r = new CRegister("X", core.changed());
  core.map().Put(0x20, r);
  SnapshotStore store;
  EXPECT_FALSE(store.Restore(core));
  // One save more than the ring holds: the record with value 0 is overwritten, so the restores
  // yield 99 down to 1 and the next one fails.
  for (int i = 0; i < 100; ++i) {
    r->Store(static_cast<uint8_t>(i));
    ASSERT_TRUE(store.Save(core));
  }
  for (int i = 99; i >= 1; --i) {
    ASSERT_TRUE(store.Restore(core)) << i;
    EXPECT_EQ(r->value(), i);
  }
  EXPECT_FALSE(store.Restore(core));
}

TEST(Snapshots, SaveAfterStepBackOverwritesTheNewest) {
  BareCore core;
  CRegister* r = new CRegister("X", core.changed());
  core.map().Put(0x20, r);
  SnapshotStore store;
  r->Store(1);
  store.Save(core);
  r->Store(2);
  store.Save(core);
  // Steps back to the record holding 2, which makes that record's place the next to be written.
  // The save of 3 replaces it, so the later restores give 3 and then 1, never 2.
  store.Restore(core);
  r->Store(3);
  store.Save(core);
  store.Restore(core);
  EXPECT_EQ(r->value(), 3);
  store.Restore(core);
  EXPECT_EQ(r->value(), 1);
}

TEST(ThreadLock, RecursiveForItsOwner) {
  CThreadLock lock;
  lock.Lock();
  lock.Lock();
  // Two levels were taken and one is given back, so the lock is still held when the other thread
  // tries.
  lock.Unlock();
  bool got = false;
  std::thread other([&] {
    // The timed wait ends in an exception, which must be caught in here: one that escapes a thread
    // function terminates the program.
    try {
      lock.Lock(50);
      got = true;
      lock.Unlock();
    } catch (const CThreadLockException&) {
    }
  });
  other.join();
  EXPECT_FALSE(got);
  lock.Unlock();
  std::thread again([&] {
    lock.Lock(1000);
    got = true;
    lock.Unlock();
  });
  again.join();
  EXPECT_TRUE(got);
}

TEST(ThreadLock, ContendedOnlyWhileAnotherThreadAsks) {
  CThreadLock lock;
  lock.Lock();
  EXPECT_FALSE(lock.Contended());
  lock.Lock();  // the owner's own levels are no contention
  EXPECT_FALSE(lock.Contended());
  lock.Unlock();
  std::thread other([&] {
    lock.Lock();
    lock.Unlock();
  });
  bool asked = false;
  // The other thread may not have reached its Lock yet, so the question is repeated for up to 5000
  // sleeps of a millisecond.
  for (int i = 0; i < 5000 && !asked; ++i) {
    asked = lock.Contended();
    if (!asked) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_TRUE(asked);
  lock.Unlock();
  other.join();
  lock.Lock();
  EXPECT_FALSE(lock.Contended());
  lock.Unlock();
}

namespace {

// The simulation loop runs instructions in batches under one lock; a host
// that asks for the lock in the middle of a batch must get it after the
// instruction being executed, not at the end of the batch.
struct BatchProbe {
  CSimulator* sim = nullptr;
  std::atomic<int> executed{0};
  std::atomic<int> executed_when_locked{-1};
  std::thread host;
};
BatchProbe* g_probe = nullptr;

// Runs on the loop's thread while the loop holds the lock. The tenth instruction starts the host
// thread and does not return until that thread is waiting, so the request is certain to fall
// inside the batch.
void ProbeInstruction(int, int) {
  BatchProbe& p = *g_probe;
  int n = ++p.executed;
  if (n != 10) return;
  p.host = std::thread([&p] {
    p.sim->lock().Lock();
    // Read under the lock, when the loop can execute nothing: the count is 10 if the batch ended
    // with the current instruction, and higher if it ran on.
    p.executed_when_locked = p.executed.load();
    p.sim->RequestStop();
    p.sim->lock().Unlock();
  });
  // Waits (bounded) until the host has asked for the lock.
  for (int i = 0; i < 5000 && !p.sim->lock().Contended(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

}  // namespace

TEST(SimulationLoop, HostWaitsForOneInstructionNotTheBatch) {
  std::unique_ptr<BareCore> core(new BareCore());
  // Without a loaded device the loop turns kRun into kIdle, and no instruction would run.
  core->set_device_loaded(true);
  core->instruction_callbacks().push_back({&ProbeInstruction, 0});
  CSimulator sim(std::move(core));
  BatchProbe probe;
  probe.sim = &sim;
  g_probe = &probe;
  std::thread loop([&] { sim.Loop(); });
  sim.lock().Lock();
  sim.Post(kRun);
  sim.lock().Unlock();
  for (int i = 0; i < 5000 && probe.executed_when_locked < 0; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  EXPECT_EQ(probe.executed_when_locked.load(), 10);
  // The loop must be out before the probe goes, since its callback reaches it through g_probe. The
  // host thread is joined too, as destroying a joinable std::thread terminates the program.
  sim.StopLoop();
  loop.join();
  if (probe.host.joinable()) probe.host.join();
  g_probe = nullptr;
}

TEST(DeviceSetup, RegistersMirrorsBitNamesAndPorts) {
  tgx::TargetDescription d;
  d.instructionSet = tgx::PIC16;
  d.programMemoryStart = 0;
  d.programMemoryEnd = 0x7FF;
  d.stackDepth.Set(8);
  tgx::SfRegisterInfo status;
  status.name = "STATUS";
  status.addresses = {0x03, 0x83, 0x103};
  // Names run from bit 7 down: Z is the sixth, so it lands on bit 2 and its mask is 0x04.
  for (const char* bit : {"IRP", "RP1", "RP0", "NOT_TO", "NOT_PD", "Z", "DC", "C"})
    status.bitNames.push_back({bit});
  status.bitNames.push_back({"NINTH"});  // beyond bit 0: ignored
  d.sfRegisters.push_back(status);
  tgx::GpRegisterInfo block;
  // One block of 32 registers seen at two bases: 0xE5 is offset 5 of the second, hence the same
  // object as 0x65, while 0x66 is a register of its own.
  block.addresses = {0x60, 0xE0};
  block.size.Set(32);
  d.gpRegisters.push_back(block);
  tgx::Port a, x;
  a.name = "A";
  a.pinNames = {{"RA0", "AN0"}, {"RA1"}};
  x.name = "X";
  x.pinNames = {{"RX0"}};
  d.ports = {a, x};

  BareCore core;
  BuildDevice(d, core);
  EXPECT_EQ(InstructionSetKind(), 0);
  EXPECT_EQ(core.stack().depth(), 8);
  CRegister* r = core.map().at(0x03);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(core.map().at(0x103), r);
  uint8_t mask = 0;
  EXPECT_EQ(core.map().FindByBitName("z", &mask), r);
  EXPECT_EQ(mask, 0x04);
  core.map().Write(0x83, 0x55);
  EXPECT_EQ(core.map().Peek(0x103), 0x55);
  EXPECT_EQ(core.map().at(0xE5), core.map().at(0x65));
  EXPECT_NE(core.map().at(0x65), core.map().at(0x66));
  EXPECT_EQ(core.map().at(0x80), nullptr);
  ASSERT_EQ(core.pins().size(), 2u);
  EXPECT_EQ(core.pins()[0]->name(), "RA0|AN0");
}
