// One simulator: the core, the simulation loop with its commands and
// statuses, breakpoints, register watches and the snapshot store.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <vector>

#include "arc_stream.h"
#include "target_core.h"
#include "thread_lock.h"

namespace tarvix {
namespace sim {

enum Command : int32_t {
  kIdle = 0,
  kRun = 1,
  kStep = 2,
  kStepInto = 3,
  kStop = 4,
  kReset = 6,
  kPowerOnReset = 7,
  kRunToTarget = 9,
  kStepOut = 10,
  kStepBack = 11,
  kNoCommand = 12,
};

enum Status : int {
  kStatusStepDone = 1,
  kStatusStepIntoDone = 2,
  kStatusStopped = 3,
  kStatusResetDone = 4,
  kStatusPowerOnResetDone = 5,
  kStatusBreakpoint = 6,
  kStatusStepOutDone = 8,
  kStatusStepBackDone = 9,
  kStatusWatchHit = 10,
  kStatusStepBackImpossible = 11,
  kStatusStackOverflow = 12,
  kStatusStackUnderflow = 13,
};

using StatusCallbackFn = void (*)(int status, int user);

struct CRegWatch {
  uint32_t index = 0;
  uint16_t last_value = 0;
};

class CSimulator {
 public:
  static constexpr uint16_t kBreakpointMark = 0x00FE;

  explicit CSimulator(std::unique_ptr<CTargetCore> core);
  ~CSimulator();

  CTargetCore& core() { return *core_; }
  // Puts a freshly built device in place of the present one: breakpoints,
  // watches and snapshots belonged to the old device and are dropped.
  void ReplaceCore(std::unique_ptr<CTargetCore> core);
  CThreadLock& lock() { return lock_; }

  // The simulation loop; returns 0 when the run flag is cleared.
  int Loop();
  static int LoopProcedure(void* context);
  // Clears the run flag and waits (bounded) for a running loop to leave;
  // false when it is still inside after the wait.
  bool StopLoop();
  // Ends the loop and frees the simulator, returning within StopLoop's wait.
  // A loop that cannot leave by then (another host thread holds the lock)
  // frees the simulator itself as it leaves: once that thread releases the
  // lock through ReleaseDestroyedLock, or, should it never do so, once no
  // host call is inside the simulator any more (the holder sits between
  // SimWaitForLock and SimUnlock and touches this simulator no more).
  static void Destroy(CSimulator* sim);
  // Around a host call that works on this simulator: from before it waits
  // for the lock until after it has released it. A closed simulator's loop
  // does not leave while one is inside.
  // Each entry is counted apart as well, for the run (RunLimits).
  void EnterHostCall() {
    host_calls_entered_.fetch_add(1, std::memory_order_relaxed);
    host_calls_.fetch_add(1);
  }
  void LeaveHostCall() { host_calls_.fetch_sub(1); }
  // Releases one level of the calling thread's hold on the lock of a
  // simulator that Destroy left to its loop; false when it holds none.
  static bool ReleaseDestroyedLock();

  // Posting (caller holds the lock).
  void Post(int32_t command);
  void RequestStop();  // takes only the stop lock
  int32_t current_command() const { return current_; }

  void SetStatusCallback(StatusCallbackFn fn, int user) {
    status_fn_ = fn;
    status_user_ = user;
  }

  // One instruction; the completion code.
  int StepInstruction();
  inline int StepInstruction(int32_t breakpoint_mark);

  // Breakpoints.
  void SetBreakpoint(uint32_t address);
  void DeleteBreakpoint(uint32_t address);
  void RestoreAtPc();
  void PutBackAll();

  // Watches; null when the register cannot be watched.
  CRegWatch* AddWatch(uint32_t index);
  bool DeleteWatch(CRegWatch* watch);

  bool SaveState() { return snapshots_.Save(*core_); }
  void ResetSnapshots() { snapshots_.Reset(); }

  void set_step_over_target(uint32_t t) { step_over_target_ = t; }
  void set_step_out_level(uint8_t level) { step_out_level_ = level; }
  void set_profile_interval(int32_t i) { profile_interval_ = i; }

 private:
  struct Breakpoint {
    uint32_t address;
    uint16_t saved;
  };

  static const int kRunBatch = 1 << 16;

  // The loop without marking it as left, which frees the simulator.
  void RunLoop();
  // The loop's wait for the lock. False, without the lock, when the run
  // flag is cleared while another thread holds the lock and no host call
  // is inside: the loop then leaves without waiting for that thread.
  bool LoopLock();
  void RunBatch();
  // The statuses an instruction that just completed leads to.
  void AfterInstruction();
  void QueueStatus(int status);
  void IdleWait();
  static void WatchObserver(void* context, int extra, CRegister* reg);

  std::unique_ptr<CTargetCore> core_;
  uint8_t step_out_level_ = 0;
  uint32_t step_over_target_ = 0;
  int32_t pending_ = kIdle;
  int32_t current_ = kIdle;
  int32_t profile_interval_ = 0;
  std::vector<Breakpoint> breakpoints_;
  std::list<CRegWatch> watches_;
  bool watch_hit_ = false;
  SnapshotStore snapshots_;
  StatusCallbackFn status_fn_ = nullptr;
  int status_user_ = 0;
  std::vector<int> status_queue_;
  CThreadLock lock_;
  // The stop request needs no wait for the simulator lock.
  std::atomic<bool> stop_request_{false};
  int32_t idle_count_ = 0;
  std::atomic<bool> run_flag_{true};
  // Set after any of the above or the command or watch changes, and by a
  // thread that asks for the lock; the core asks it after each instruction
  // of a batch.
  std::atomic<bool> attention_{false};
  // The core's calm loop compares its clock with this word
  // (RunLimits::limit): each setting of the flag stores kAttentionLimit
  // here after it.
  std::atomic<int32_t> attention_limit_{0};
  void RaiseAttention() {
    attention_ = true;
    attention_limit_.store(kAttentionLimit);
  }
  // Whether a loop runs inside the simulator, and whether Destroy has left
  // the simulator to it.
  enum LoopState : int { kLoopOut, kLoopIn, kLoopLeftToFree };
  std::atomic<int> loop_state_{kLoopOut};
  std::atomic<int> host_calls_{0};  // host calls inside (EnterHostCall)
  std::atomic<uint32_t> host_calls_entered_{0};  // host calls ever entered
  // Wakes an idle loop as soon as a command is posted, so a stepping host is
  // not held back by the idle polling interval.
  std::mutex wake_mutex_;
  std::condition_variable wake_;
  bool woken_ = false;
};

}  // namespace sim
}  // namespace tarvix
