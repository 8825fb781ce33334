#include "thread_lock.h"

#include <chrono>

namespace tarvix {
namespace sim {

void CThreadLock::SkipAbandoned() {
  while (abandoned_.erase(serving_)) ++serving_;
}

void CThreadLock::Lock(int timeout_ms) {
  std::unique_lock<std::mutex> guard(mutex_);
  const std::thread::id me = std::this_thread::get_id();
  if (recursion_ > 0 && owner_ == me) {
    ++recursion_;
    return;
  }
  const uint64_t ticket = next_ticket_++;
  auto my_turn = [&] { return recursion_ == 0 && serving_ == ticket; };
  if (timeout_ms < 0) {
    turn_.wait(guard, my_turn);
  } else if (!turn_.wait_for(guard, std::chrono::milliseconds(timeout_ms), my_turn)) {
    abandoned_.insert(ticket);
    SkipAbandoned();
    turn_.notify_all();
    throw CThreadLockException();
  }
  owner_ = me;
  recursion_ = 1;
}

void CThreadLock::Unlock() {
  std::lock_guard<std::mutex> guard(mutex_);
  if (recursion_ == 0 || owner_ != std::this_thread::get_id()) return;
  if (--recursion_ > 0) return;
  owner_ = std::thread::id();
  ++serving_;
  SkipAbandoned();
  turn_.notify_all();
}

}  // namespace sim
}  // namespace tarvix
