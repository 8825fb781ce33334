// The simulator lock: recursive per thread and fair (first come, first
// served), so a host call waits at most for the instruction the simulation
// loop is executing, however fast the loop takes the lock again. Taking a
// free lock costs two atomic operations; only waiters use the mutex.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>

namespace tarvix {
namespace sim {

struct CThreadLockException : std::runtime_error {
  CThreadLockException() : std::runtime_error("simulator lock wait timed out") {}
};

class CThreadLock {
 public:
  // timeout_ms < 0: wait without limit. Throws CThreadLockException on time-out.
  void Lock(int timeout_ms = -1);
  void Unlock();
  // Gives up every level the calling thread holds; false when it held none.
  bool UnlockAll();
  bool HeldByCaller() const {
    return owner_.load(std::memory_order_relaxed) == std::this_thread::get_id() && recursion_ > 0;
  }
  // True when another thread has asked for the lock since its owner took it.
  // Cheap enough for the owner to ask after every instruction.
  bool Contended() const {
    return next_ticket_.load(std::memory_order_relaxed) != serving_.load(std::memory_order_relaxed) + 1;
  }
  // A flag set by every thread that asks for the lock, both before and
  // after it takes its ticket, so that an owner can watch this flag beside
  // its own: an owner that clears it, then (after a full fence) finds the
  // lock not contended, sees the flag set again by a later waiter. Set
  // before other threads use the lock.
  void set_wake_flag(std::atomic<bool>* flag) { wake_flag_ = flag; }
  // A word that receives `value` after each store to the wake flag.
  void set_wake_word(std::atomic<int32_t>* word, int32_t value) {
    wake_word_ = word;
    wake_value_ = value;
  }

 private:
  void Wake() {
    if (wake_flag_) wake_flag_->store(true);
    if (wake_word_) wake_word_->store(wake_value_);
  }
  void SkipAbandoned();  // with mutex_ held

  std::atomic<bool>* wake_flag_ = nullptr;
  std::atomic<int32_t>* wake_word_ = nullptr;
  int32_t wake_value_ = 0;
  std::atomic<std::thread::id> owner_{std::thread::id()};
  int recursion_ = 0;  // touched by the owner only
  std::atomic<uint64_t> next_ticket_{0};
  std::atomic<uint64_t> serving_{0};
  std::atomic<int> waiters_{0};
  std::atomic<bool> has_abandoned_{false};
  std::mutex mutex_;
  std::condition_variable turn_;
  std::set<uint64_t> abandoned_;
};

// Holds a CThreadLock for a scope.
class LockGuard {
 public:
  explicit LockGuard(CThreadLock& lock) : lock_(lock) { lock_.Lock(); }
  ~LockGuard() { lock_.Unlock(); }
  LockGuard(const LockGuard&) = delete;
  LockGuard& operator=(const LockGuard&) = delete;

 private:
  CThreadLock& lock_;
};

}  // namespace sim
}  // namespace tarvix
