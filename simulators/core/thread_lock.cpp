/*
 * Hands the lock out by ticket. Lock draws a number from next_ticket_ and sleeps on turn_ until
 * serving_ reaches it; the outermost Unlock moves serving_ on by one. Nested calls by the owner
 * touch just recursion_, and abandoned_ holds the tickets of timed-out waiters so that their turns
 * can be passed over.
 */
#include "thread_lock.h"

#include <chrono>

namespace tarvix {
namespace sim {

void CThreadLock::SkipAbandoned() {
  while (abandoned_.erase(serving_.load())) serving_.fetch_add(1);
  has_abandoned_ = !abandoned_.empty();
}

void CThreadLock::Lock(int timeout_ms) {
  const std::thread::id me = std::this_thread::get_id();
  if (owner_.load(std::memory_order_relaxed) == me) {
    ++recursion_;
    return;
  }
  Wake();
  const uint64_t ticket = next_ticket_.fetch_add(1);
  Wake();
  if (serving_.load() != ticket) {
    std::unique_lock<std::mutex> guard(mutex_);
    // Counted before the predicate is first checked. Unlock advances serving_ before it reads
    // waiters_, so either it sees this waiter or the waiter sees the new number.
    waiters_.fetch_add(1);
    auto my_turn = [&] { return serving_.load() == ticket; };
    bool ok = true;
    if (timeout_ms < 0)
      turn_.wait(guard, my_turn);
    else
      ok = turn_.wait_for(guard, std::chrono::milliseconds(timeout_ms), my_turn);
    waiters_.fetch_sub(1);
    if (!ok) {
      // Give the ticket up; if its turn came meanwhile, pass the turn on.
      abandoned_.insert(ticket);
      SkipAbandoned();
      turn_.notify_all();
      throw CThreadLockException();
    }
  }
  owner_.store(me, std::memory_order_relaxed);
  recursion_ = 1;
}

void CThreadLock::Unlock() {
  if (owner_.load(std::memory_order_relaxed) != std::this_thread::get_id() || recursion_ == 0) return;
  if (--recursion_ > 0) return;
  owner_.store(std::thread::id(), std::memory_order_relaxed);
  serving_.fetch_add(1);
  if (waiters_.load() > 0 || has_abandoned_.load()) {
    std::lock_guard<std::mutex> guard(mutex_);
    SkipAbandoned();
    // All waiters share turn_, but one ticket matches; waking a single thread could pick the wrong
    // one.
    turn_.notify_all();
  }
}

bool CThreadLock::UnlockAll() {
  if (owner_.load(std::memory_order_relaxed) != std::this_thread::get_id() || recursion_ == 0) return false;
  recursion_ = 1;
  Unlock();
  return true;
}

}  // namespace sim
}  // namespace tarvix
