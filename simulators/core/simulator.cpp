#include "simulator.h"

#include <algorithm>
#include <chrono>

namespace tarvix {
namespace sim {

namespace {
// Simulators Destroy left to their loops. The mutex also keeps a loop from
// freeing its simulator while a host thread is still inside its lock's
// Unlock.
std::mutex g_left_mutex;
std::vector<CSimulator*> g_left_to_loop;
// Every simulator that exists, so that a loop procedure the host starts
// only after the simulator was freed finds it gone and returns at once.
std::vector<CSimulator*> g_live;
}  // namespace

CSimulator::CSimulator(std::unique_ptr<CTargetCore> core) : core_(std::move(core)) {
  lock_.set_wake_flag(&attention_);
  lock_.set_wake_word(&attention_limit_, kAttentionLimit);
  std::lock_guard<std::mutex> g(g_left_mutex);
  g_live.push_back(this);
}

CSimulator::~CSimulator() {
  {
    std::lock_guard<std::mutex> g(g_left_mutex);
    g_live.erase(std::remove(g_live.begin(), g_live.end(), this), g_live.end());
  }
  StopLoop();
  for (CRegWatch& w : watches_) {
    if (CRegister* r = core_->map().at(w.index))
      RemoveFirst(r->watch_observers(), Hook<WatchObserverFn>{this, &WatchObserver, 0});
  }
  PutBackAll();
}

void CSimulator::ReplaceCore(std::unique_ptr<CTargetCore> core) {
  watches_.clear();
  breakpoints_.clear();
  snapshots_.Reset();
  core_ = std::move(core);
}

int CSimulator::LoopProcedure(void* context) {
  CSimulator* sim = static_cast<CSimulator*>(context);
  {
    std::lock_guard<std::mutex> g(g_left_mutex);
    if (std::find(g_live.begin(), g_live.end(), sim) == g_live.end()) return 0;
    sim->loop_state_ = kLoopIn;
  }
  sim->RunLoop();
  bool free_it = false;
  {
    std::lock_guard<std::mutex> g(g_left_mutex);
    if (sim->loop_state_.exchange(kLoopOut) == kLoopLeftToFree) {
      g_left_to_loop.erase(std::remove(g_left_to_loop.begin(), g_left_to_loop.end(), sim), g_left_to_loop.end());
      free_it = true;
    }
  }
  if (free_it) delete sim;
  return 0;
}

void CSimulator::Destroy(CSimulator* sim) {
  // A host may close between SimWaitForLock and SimUnlock: the loop needs the
  // lock to see its run flag cleared, and the simulator goes away anyway.
  sim->lock_.UnlockAll();
  sim->StopLoop();
  {
    std::lock_guard<std::mutex> g(g_left_mutex);
    // From here on a loop that starts late returns at once.
    g_live.erase(std::remove(g_live.begin(), g_live.end(), sim), g_live.end());
    int in = kLoopIn;
    if (sim->loop_state_.compare_exchange_strong(in, kLoopLeftToFree)) {
      g_left_to_loop.push_back(sim);
      return;
    }
  }
  delete sim;
}

bool CSimulator::ReleaseDestroyedLock() {
  std::lock_guard<std::mutex> g(g_left_mutex);
  for (CSimulator* sim : g_left_to_loop) {
    if (sim->lock_.HeldByCaller()) {
      sim->lock_.Unlock();
      return true;
    }
  }
  return false;
}

bool CSimulator::StopLoop() {
  run_flag_ = false;
  RaiseAttention();
  {
    std::lock_guard<std::mutex> g(wake_mutex_);
    woken_ = true;
  }
  wake_.notify_all();
  // Wait for a loop that is running to leave (bounded: a host that never
  // started the loop has nothing to wait for).
  for (int i = 0; i < 2000 && loop_state_ != kLoopOut; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return loop_state_ == kLoopOut;
}

void CSimulator::Post(int32_t command) {
  pending_ = command;
  RaiseAttention();
  {
    std::lock_guard<std::mutex> g(wake_mutex_);
    woken_ = true;
  }
  wake_.notify_all();
}

void CSimulator::RequestStop() {
  stop_request_ = true;
  RaiseAttention();
  std::lock_guard<std::mutex> g(wake_mutex_);
  woken_ = true;
  wake_.notify_all();
}

void CSimulator::QueueStatus(int status) {
  if (status_queue_.size() < 10) status_queue_.push_back(status);
}

void CSimulator::IdleWait() {
  int ms = idle_count_ < 200 ? 1 : 50;
  if (idle_count_ < 200) ++idle_count_;
  std::unique_lock<std::mutex> g(wake_mutex_);
  wake_.wait_for(g, std::chrono::milliseconds(ms), [this] { return woken_; });
  woken_ = false;
}

bool CSimulator::LoopLock() {
  // The wait is cut into slices so that a loop whose simulator was closed
  // meanwhile looks again whether it may leave: a slice is the time a
  // closing host gives its loop to leave. Each slice that ends gives its
  // ticket up, which the lock keeps until its turn passes, so the slices
  // are not made shorter than that.
  const int kSliceMs = 200;
  for (;;) {
    try {
      lock_.Lock(kSliceMs);
      return true;
    } catch (const CThreadLockException&) {
      if (!run_flag_.load() && host_calls_.load() == 0) return false;
    }
  }
}

void CSimulator::RunLoop() {
  while (run_flag_) {
    if (!LoopLock()) return;
    if (stop_request_.load(std::memory_order_relaxed) && stop_request_.exchange(false)) pending_ = kStop;
    if (pending_ != kNoCommand) {
      current_ = pending_;
      pending_ = kNoCommand;
      idle_count_ = 0;
    }
    // Commands need a device; without one, anything but idle finishes at once.
    if (!core_->device_loaded() && current_ != kIdle && current_ != kStop) {
      current_ = kIdle;
      pending_ = kIdle;
    }
    switch (current_) {
      case kIdle:
        lock_.Unlock();
        IdleWait();
        if (!LoopLock()) return;
        break;
      case kRun:
        RunBatch();
        break;
      case kStep:
        StepInstruction();
        pending_ = kIdle;
        QueueStatus(kStatusStepDone);
        break;
      case kStepInto:
        StepInstruction();
        pending_ = kIdle;
        QueueStatus(kStatusStepIntoDone);
        break;
      case kStop:
        pending_ = kIdle;
        QueueStatus(kStatusStopped);
        break;
      case kReset:
        core_->ResetCore();
        pending_ = kIdle;
        QueueStatus(kStatusResetDone);
        break;
      case kPowerOnReset:
        core_->PowerOnResetCore();
        pending_ = kIdle;
        QueueStatus(kStatusPowerOnResetDone);
        break;
      case kRunToTarget:
        StepInstruction();
        if (core_->pc() == step_over_target_) {
          pending_ = kIdle;
          QueueStatus(kStatusStepDone);
        }
        break;
      case kStepOut:
        if (core_->StackPointer() != step_out_level_) {
          StepInstruction();
        } else if (StepInstruction() == 2) {
          pending_ = kIdle;
          QueueStatus(kStatusStepOutDone);
        }
        break;
      case kStepBack:
        pending_ = kIdle;
        QueueStatus(snapshots_.Restore(*core_) ? kStatusStepBackDone : kStatusStepBackImpossible);
        break;
      default:
        pending_ = kIdle;
        break;
    }
    lock_.Unlock();
    if (status_fn_ && !status_queue_.empty()) {
      std::vector<int> queued;
      queued.swap(status_queue_);
      for (int s : queued) status_fn_(s, status_user_);
    }
  }
}

int CSimulator::Loop() {
  loop_state_ = kLoopIn;
  RunLoop();
  loop_state_ = kLoopOut;
  return 0;
}

// The lock is held for a batch of instructions rather than taken again for
// each one, yet a host call still waits for at most the instruction being
// executed: the batch ends as soon as another thread asks for the lock, a
// stop is requested, a status is queued or a command changes. The size limit
// only bounds how long the loop runs without looking at its run flag. The
// core runs the instructions of a batch in one call and returns after any
// instruction that could queue a status (a breakpoint, a watch hit, a stack
// over- or underflow) or end the batch, so the statuses are the same as
// when each instruction is stepped by itself.
//
// Within the core's run the attention flag stands for the command, the
// watch, the stop request, the run flag and another thread's wait for the
// lock: each of them sets it after changing (the lock also before). It is
// cleared before the flags themselves are looked at, so a change that comes
// after the look sets it again and is not missed.
void CSimulator::RunBatch() {
  RunLimits limits;
  limits.breakpoint_mark = core_->breakpoint_mark();
  limits.attention = &attention_;
  limits.limit = &attention_limit_;
  limits.host_calls = &host_calls_entered_;
  for (int n = 0; n < kRunBatch;) {
    attention_ = false;
    std::atomic_thread_fence(std::memory_order_seq_cst);
    if (pending_ != kNoCommand || watch_hit_ || stop_request_ || !run_flag_ || lock_.Contended())
      RaiseAttention();
    n += core_->RunInstructions(kRunBatch - n, limits);
    AfterInstruction();
    if (pending_ != kNoCommand || !status_queue_.empty() || lock_.Contended() ||
        stop_request_.load(std::memory_order_relaxed) || !run_flag_.load(std::memory_order_relaxed))
      return;
  }
}

int CSimulator::StepInstruction() {
  return StepInstruction(core_->breakpoint_mark());
}

int CSimulator::StepInstruction(int32_t breakpoint_mark) {
  CTargetCore& core = *core_;
  int code;
  while ((code = core.RunInstructionCycle()) == 3) {
  }
  if (core.prefetched_word() != breakpoint_mark) {
    CTargetPcStack& stack = core.stack();
    if (!watch_hit_ && !stack.overflow && !stack.underflow) return code;
  }
  AfterInstruction();
  return code;
}

void CSimulator::AfterInstruction() {
  if (core_->prefetched_word() == core_->breakpoint_mark()) {
    pending_ = kIdle;
    QueueStatus(kStatusBreakpoint);
  }
  CTargetPcStack& stack = core_->stack();
  if (watch_hit_) {
    watch_hit_ = false;
    QueueStatus(kStatusWatchHit);
  }
  if (stack.overflow) {
    QueueStatus(kStatusStackOverflow);
    stack.overflow = false;
  }
  if (stack.underflow) {
    QueueStatus(kStatusStackUnderflow);
    stack.underflow = false;
  }
}

void CSimulator::SetBreakpoint(uint32_t address) {
  for (const Breakpoint& b : breakpoints_)
    if (b.address == address) return;
  breakpoints_.push_back({address, core_->GetProgMem(address)});
  core_->SetProgMem(address, core_->breakpoint_mark());
}

void CSimulator::DeleteBreakpoint(uint32_t address) {
  for (size_t i = 0; i < breakpoints_.size(); ++i) {
    if (breakpoints_[i].address != address) continue;
    core_->SetProgMem(address, breakpoints_[i].saved);
    if (core_->pc() == address && core_->prefetched() != -1) core_->set_prefetched(breakpoints_[i].saved);
    breakpoints_.erase(breakpoints_.begin() + static_cast<long>(i));
    return;
  }
}

void CSimulator::RestoreAtPc() {
  for (const Breakpoint& b : breakpoints_)
    if (b.address == core_->pc()) core_->set_prefetched(b.saved);
}

void CSimulator::PutBackAll() {
  for (const Breakpoint& b : breakpoints_) core_->SetProgMem(b.address, b.saved);
}

void CSimulator::WatchObserver(void* context, int extra, CRegister* reg) {
  CSimulator* sim = static_cast<CSimulator*>(context);
  (void)extra;
  for (CRegWatch& w : sim->watches_) {
    if (sim->core_->map().at(w.index) != reg) continue;
    uint16_t v = reg->Peek();
    if (v != w.last_value) {
      w.last_value = v;
      sim->watch_hit_ = true;
      sim->RaiseAttention();
    }
  }
}

CRegWatch* CSimulator::AddWatch(uint32_t index) {
  CRegister* r = core_->map().at(index);
  if (!r) return nullptr;
  core_->BeforeObserversChange();
  watches_.push_back({index, r->Peek()});
  Hook<WatchObserverFn> hook{this, &WatchObserver, 0};
  auto& obs = r->watch_observers();
  if (std::find(obs.begin(), obs.end(), hook) == obs.end()) obs.push_back(hook);
  core_->AfterObserversChange();
  return &watches_.back();
}

bool CSimulator::DeleteWatch(CRegWatch* watch) {
  if (!watch) return false;
  for (auto it = watches_.begin(); it != watches_.end(); ++it) {
    if (&*it != watch) continue;
    CRegister* r = core_->map().at(it->index);
    if (!r) return false;
    watches_.erase(it);
    bool still_watched = false;
    for (const CRegWatch& w : watches_)
      if (core_->map().at(w.index) == r) still_watched = true;
    if (!still_watched) {
      core_->BeforeObserversChange();
      RemoveFirst(r->watch_observers(), Hook<WatchObserverFn>{this, &WatchObserver, 0});
      core_->AfterObserversChange();
    }
    return true;
  }
  return false;
}

}  // namespace sim
}  // namespace tarvix
