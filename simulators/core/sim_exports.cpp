// The Sim* functions over the one simulator a library instance holds. Each
// library supplies CreateSimulatorCore for its core family.
#include "sim_exports.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <memory>

#include "core/device_setup.h"
#include "core/simulator.h"
#include "platform/platform.h"

namespace tarvix {
namespace sim {
// Turns flat C calls into work on a single simulator object. Nearly all calls first check that the
// simulator exists, then hold its lock through a guard while they read or change the core or post
// a command for it. SimDLLInit has to come first, and SimSetTarget loads the device that stepping
// over calls and setting the PC depend on. A host can also hold the lock over several calls of its
// own with SimWaitForLock and SimUnlock. Each library defines the function declared here, which
// makes the core for its family.
std::unique_ptr<CTargetCore> CreateSimulatorCore();
}
}  // namespace tarvix

using namespace tarvix::sim;

namespace {

// Null before SimDLLInit, after SimDLLCleanup and after a failed init; NEED_SIMULATOR tests just
// this.
CSimulator* g_sim = nullptr;

// Gives null for a negative index, one beyond the map or an empty slot, so callers test only the
// result. It doesn't check g_sim: use it after NEED_SIMULATOR.
CRegister* RegisterAt(int index) {
  if (index < 0) return nullptr;
  return g_sim->core().map().at(static_cast<uint32_t>(index));
}

// Compares the handle with the addresses in the core's list and never follows it, so a handle no
// longer in the list gives null instead of a read of freed memory.
CConnection* Connection(void* handle) {
  if (!handle || !g_sim) return nullptr;
  for (CConnection* c : g_sim->core().connections())
    if (c == handle) return c;
  return nullptr;
}

}  // namespace

// Returns from the function that uses it. The final semicolon comes from the place of use.
#define NEED_SIMULATOR \
  if (!g_sim) return 1
// The lock for the whole call, which counts as inside the simulator from
// before its wait for the lock until after its release.
class HostCallGuard {
 public:
  explicit HostCallGuard(CSimulator& sim) : sim_(sim) {
    sim_.EnterHostCall();
    // If Lock throws, the guard was never constructed and its destructor won't run, so the count
    // taken by EnterHostCall has to be given back here.
    try {
      sim_.lock().Lock();
    } catch (...) {
      sim_.LeaveHostCall();
      throw;
    }
  }
  // Undoes the constructor in reverse: the call is still counted while it touches the lock.
  ~HostCallGuard() {
    sim_.lock().Unlock();
    sim_.LeaveHostCall();
  }
  // A copy would unlock and leave a second time.
  HostCallGuard(const HostCallGuard&) = delete;
  HostCallGuard& operator=(const HostCallGuard&) = delete;

 private:
  CSimulator& sim_;
};

// Dereferences g_sim, so it must stand after NEED_SIMULATOR. The guard lives to the end of the
// function, past the evaluation of the return value.
#define LOCKED HostCallGuard guard(*g_sim)

extern "C" {

// An earlier simulator is destroyed first, so there is at most one. The catch keeps C++ exceptions
// from crossing the C interface; on failure the two out parameters, either of which may be null,
// aren't written.
int SimDLLInit(void** loop_procedure, void** loop_context) {
  if (g_sim) SimDLLCleanup();
  try {
    g_sim = new CSimulator(CreateSimulatorCore());
  } catch (...) {
    g_sim = nullptr;
    return 1;
  }
  if (loop_procedure) *loop_procedure = reinterpret_cast<void*>(&CSimulator::LoopProcedure);
  if (loop_context) *loop_context = g_sim;
  return 0;
}

int SimDLLCleanup(void) {
  if (!g_sim) return 0;
  CSimulator* sim = g_sim;
  // Cleared before Destroy, so that calls that come in during the teardown find no simulator and
  // return 1.
  g_sim = nullptr;
  CSimulator::Destroy(sim);
  return 0;
}

int SimSetTarget(const char* path) {
  NEED_SIMULATOR;
  LOCKED;
  try {
    CTargetCore& old = g_sim->core();
    // The program goes before the path is looked at, so it is erased even when the call then
    // returns 1 or 2.
    old.program().EraseAll();
    // A folder opens for reading on Linux, but it is no description file.
    FILE* f = path ? fopen(path, "rb") : nullptr;
    struct stat info;
    // The order of the tests matters: fileno needs an open file, and info is filled in only once
    // fstat has succeeded.
    bool readable_file = f && fstat(fileno(f), &info) == 0 && !S_ISDIR(info.st_mode);
    if (f) fclose(f);
    if (!readable_file) return 2;
    std::string folder = tarvix::platform::ModuleFolder(reinterpret_cast<void*>(&SimSetTarget));
    if (old.device_loaded()) {
      // A second device is built from scratch on a fresh core.
      std::unique_ptr<CTargetCore> core = CreateSimulatorCore();
      // When the load fails, the fresh core is dropped and the present one stays in place. A first
      // device is loaded straight into the existing core instead.
      if (!LoadTargetDescription(path, folder, *core)) return 1;
      g_sim->ReplaceCore(std::move(core));
    } else if (!LoadTargetDescription(path, folder, old)) {
      return 1;
    }
    // Asks for the core again because ReplaceCore may have put another in place; `old` must not be
    // used from here on.
    g_sim->core().SetUpCore();
    g_sim->core().PowerOnResetCore();
    g_sim->ResetSnapshots();
    return 0;
  } catch (...) {
    return 1;
  }
}

// The result 0 says that the command was posted, not that it has been carried out.
int SimRun(void) {
  NEED_SIMULATOR;
  LOCKED;
  g_sim->RestoreAtPc();
  g_sim->Post(kRun);
  return 0;
}

int SimStepInto(void) {
  NEED_SIMULATOR;
  LOCKED;
  g_sim->RestoreAtPc();
  g_sim->Post(kStepInto);
  return 0;
}

int SimStepOver(void) {
  NEED_SIMULATOR;
  LOCKED;
  g_sim->RestoreAtPc();
  // The wide signed type leaves room for -1 beside every 32-bit address. A return address of
  // 0x0102 becomes the target of kRunToTarget; a negative one, or no device, makes this a plain
  // kStep.
  int64_t target = g_sim->core().device_loaded() ? g_sim->core().CallReturnAddress() : -1;
  if (target >= 0) {
    g_sim->set_step_over_target(static_cast<uint32_t>(target));
    g_sim->Post(kRunToTarget);
  } else {
    g_sim->Post(kStep);
  }
  g_sim->RestoreAtPc();
  return 0;
}

int SimStepOut(void) {
  NEED_SIMULATOR;
  LOCKED;
  g_sim->RestoreAtPc();
  // The level is the stack pointer at the time of the call, recorded before the command that goes
  // with it is posted.
  g_sim->set_step_out_level(g_sim->core().StackPointer());
  g_sim->Post(kStepOut);
  return 0;
}

int SimStepBack(void) {
  NEED_SIMULATOR;
  LOCKED;
  g_sim->Post(kStepBack);
  return 0;
}

int SimReset(void) {
  NEED_SIMULATOR;
  LOCKED;
  g_sim->Post(kReset);
  return 0;
}

int SimPowerOnReset(void) {
  NEED_SIMULATOR;
  LOCKED;
  g_sim->Post(kPowerOnReset);
  return 0;
}

// Doesn't use LOCKED, so the request is made without first waiting for a thread that holds the
// lock.
int SimStop(void) {
  NEED_SIMULATOR;
  g_sim->RequestStop();
  return 0;
}

int SimSaveState(void) {
  NEED_SIMULATOR;
  LOCKED;
  return g_sim->SaveState() ? 0 : 1;
}

int SimSetStatusCallBack(SimStatusCallBack fn, int user) {
  NEED_SIMULATOR;
  LOCKED;
  g_sim->SetStatusCallback(fn, user);
  return 0;
}

int SimGetStatus(int* out) {
  NEED_SIMULATOR;
  LOCKED;
  if (out) *out = g_sim->current_command();
  return 0;
}

int SimGetClk(int* out) {
  NEED_SIMULATOR;
  LOCKED;
  if (out) *out = g_sim->core().clock();
  return 0;
}

int SimSetBreakpoint(int address) {
  NEED_SIMULATOR;
  LOCKED;
  g_sim->SetBreakpoint(static_cast<uint32_t>(address));
  return 0;
}

int SimDeleteBreakpoint(int address) {
  NEED_SIMULATOR;
  LOCKED;
  g_sim->DeleteBreakpoint(static_cast<uint32_t>(address));
  return 0;
}

int SimSetRegWatch(int index, int, void** handle) {
  NEED_SIMULATOR;
  LOCKED;
  // Cleared first, so a failed call leaves the host a null handle. The second parameter is
  // ignored.
  if (handle) *handle = nullptr;
  if (index < 0) return 1;
  CRegWatch* w = g_sim->AddWatch(static_cast<uint32_t>(index));
  if (!w) return 1;
  if (handle) *handle = w;
  return 0;
}

int SimDeleteRegWatch(void* handle) {
  NEED_SIMULATOR;
  LOCKED;
  return g_sim->DeleteWatch(static_cast<CRegWatch*>(handle)) ? 0 : 1;
}

int SimGetProgMem(int address, unsigned short* out) {
  NEED_SIMULATOR;
  LOCKED;
  if (out) *out = g_sim->core().GetProgMem(static_cast<uint32_t>(address));
  return 0;
}

int SimSetProgMem(int address, int word) {
  NEED_SIMULATOR;
  LOCKED;
  // Keeps the low 16 bits of the word: 0x12345 is stored as 0x2345.
  g_sim->core().SetProgMem(static_cast<uint32_t>(address), static_cast<uint16_t>(word));
  return 0;
}

int SimGetProgMemAccessCnt(int address, int* out) {
  NEED_SIMULATOR;
  LOCKED;
  if (out) *out = static_cast<int>(g_sim->core().GetProgMemAccessCount(static_cast<uint32_t>(address)));
  return 0;
}

int SimSetProfileSampleInterval(int interval) {
  NEED_SIMULATOR;
  g_sim->set_profile_interval(interval);
  return 0;
}

int SimGetReg(int index, unsigned char* out) {
  NEED_SIMULATOR;
  LOCKED;
  CRegister* r = RegisterAt(index);
  // Peek tells a read hook that this is no program read and stores nothing. A missing register
  // gives 0xFF, and the result is still 0.
  if (out) *out = r ? r->Peek() : 0xFF;
  return 0;
}

int SimSetReg(int index, int value) {
  NEED_SIMULATOR;
  LOCKED;
  // Goes through the register's write hook if it has one, as a program's write does. Only the low
  // byte counts: 300 writes 44.
  if (CRegister* r = RegisterAt(index)) r->Write(static_cast<uint8_t>(value));
  return 0;
}

int SimGetWReg(unsigned char* out) {
  NEED_SIMULATOR;
  LOCKED;
  CRegister* w = g_sim->core().wreg();
  if (out) *out = w ? w->Peek() : 0;
  return 0;
}

int SimSetWReg(int value) {
  NEED_SIMULATOR;
  LOCKED;
  if (CRegister* w = g_sim->core().wreg()) w->Write(static_cast<uint8_t>(value));
  return 0;
}

int SimGetPCReg(int* out) {
  NEED_SIMULATOR;
  LOCKED;
  if (out) *out = static_cast<int>(g_sim->core().pc());
  return 0;
}

int SimSetPCReg(int pc) {
  NEED_SIMULATOR;
  LOCKED;
  if (g_sim->core().device_loaded()) g_sim->core().SetPc(static_cast<uint32_t>(pc));
  return 0;
}

int SimGetStack(int level, int* out) {
  NEED_SIMULATOR;
  LOCKED;
  // Only the low byte of the level is used, so 257 reads level 1.
  if (out) *out = g_sim->core().GetStack(level & 0xFF);
  return 0;
}

int SimSetStack(int level, int value) {
  NEED_SIMULATOR;
  LOCKED;
  g_sim->core().SetStack(level, value);
  return 0;
}

int SimGetStackPointer(unsigned char* out) {
  NEED_SIMULATOR;
  LOCKED;
  if (out) *out = g_sim->core().StackPointer();
  return 0;
}

int SimAddRegChangeCallBack(int index, SimRegChangeCallBack fn, int user, int extra) {
  NEED_SIMULATOR;
  LOCKED;
  CRegister* r = RegisterAt(index);
  if (!r || !fn) return 1;
  g_sim->core().BeforeObserversChange();
  // The first entry sets the list's bit in the register's kinds byte, and from then on changing
  // stores put the register on the changed list. The index is kept because a mirrored register can
  // be reached under several.
  r->host_callbacks().push_back({static_cast<uint32_t>(index), fn, user, extra});
  g_sim->core().AfterObserversChange();
  return 0;
}

int SimRemoveRegChangeCallBack(int index, SimRegChangeCallBack fn, int user, int extra) {
  NEED_SIMULATOR;
  LOCKED;
  CRegister* r = RegisterAt(index);
  if (!r) return 1;
  g_sim->core().BeforeObserversChange();
  // All four values must match, and one entry goes per call, so a callback added twice has to be
  // removed twice. Finding none still gives 0.
  RemoveFirst(r->host_callbacks(), HostCallback{static_cast<uint32_t>(index), fn, user, extra});
  g_sim->core().AfterObserversChange();
  return 0;
}

int SimSetClkCallBack(SimClkCallBack fn, int user) {
  NEED_SIMULATOR;
  LOCKED;
  if (fn) g_sim->core().clock_callbacks().push_back({fn, user});
  return 0;
}

int SimRemoveClkCallBack(SimClkCallBack fn, int user) {
  NEED_SIMULATOR;
  LOCKED;
  RemoveFirst(g_sim->core().clock_callbacks(), ClockCallback{fn, user});
  return 0;
}

int SimSetInstCallBack(SimClkCallBack fn, int user) {
  NEED_SIMULATOR;
  LOCKED;
  if (fn) g_sim->core().instruction_callbacks().push_back({fn, user});
  return 0;
}

int SimRemoveInstCallBack(SimClkCallBack fn, int user) {
  NEED_SIMULATOR;
  LOCKED;
  RemoveFirst(g_sim->core().instruction_callbacks(), ClockCallback{fn, user});
  return 0;
}

int SimGetPinGroupList(char* buffer, int size) {
  NEED_SIMULATOR;
  LOCKED;
  return PinGroupList(g_sim->core().pins(), buffer, size) ? 0 : 1;
}

int SimMakeConnectionToPin(const char* pin_name, void** connection) {
  NEED_SIMULATOR;
  LOCKED;
  if (connection) *connection = nullptr;
  CPin* pin = pin_name ? g_sim->core().FindPin(pin_name) : nullptr;
  if (!pin) return 1;
  CConnection* c = pin->AddConnection();
  // This list is what Connection() searches; without the entry, later calls would reject the new
  // handle.
  g_sim->core().connections().push_back(c);
  if (connection) *connection = c;
  return 0;
}

int SimReleaseConnection(void* connection) {
  NEED_SIMULATOR;
  LOCKED;
  CConnection* c = Connection(connection);
  if (!c) return 0;
  // Out of the list first, so the handle stops being found before the pin gives up the connection.
  RemoveFirst(g_sim->core().connections(), c);
  c->pin()->RemoveConnection(c);
  return 1;
}

int SimSetConnectionV(void* connection, int millivolts) {
  NEED_SIMULATOR;
  LOCKED;
  CConnection* c = Connection(connection);
  if (!c) return 1;
  c->SetMillivolts(millivolts);
  return 0;
}

int SimSetConnectionR(void* connection, int ohms) {
  NEED_SIMULATOR;
  LOCKED;
  CConnection* c = Connection(connection);
  if (!c) return 1;
  c->SetOhms(ohms);
  return 0;
}

int SimGetPinV(void* connection, int* out) {
  NEED_SIMULATOR;
  LOCKED;
  CConnection* c = Connection(connection);
  if (!c) return 1;
  // Reads the voltage of the pin, not the one set on this connection.
  if (out) *out = c->pin()->voltage;
  return 0;
}

int SimAddPinVChangeCallBack(void* connection, SimPinVChangeCallBack fn, int user, int extra) {
  NEED_SIMULATOR;
  LOCKED;
  CConnection* c = Connection(connection);
  if (!c || !fn) return 1;
  c->pin()->voltage_callbacks().push_back({connection, fn, user, extra});
  return 0;
}

int SimRemovePinVChangeCallBack(void* connection, SimPinVChangeCallBack fn, int user, int extra) {
  NEED_SIMULATOR;
  LOCKED;
  CConnection* c = Connection(connection);
  if (!c) return 1;
  RemoveFirst(c->pin()->voltage_callbacks(), PinVCallback{connection, fn, user, extra});
  return 0;
}

int SimWaitForLock(void) {
  NEED_SIMULATOR;
  // One local pointer, so that entering, locking and leaving act on the same simulator even if
  // g_sim changes during the wait. The lock is still held on return.
  CSimulator* sim = g_sim;
  sim->EnterHostCall();
  sim->lock().Lock();
  sim->LeaveHostCall();
  return 0;
}

int SimUnlock(void) {
  // A thread that held the lock while the host closed still releases it,
  // so that the closed simulator's loop can leave and free it.
  if (!g_sim || !g_sim->lock().HeldByCaller()) CSimulator::ReleaseDestroyedLock();
  NEED_SIMULATOR;
  g_sim->lock().Unlock();
  return 0;
}

}  // extern "C"
