// The statuses a simulator library reports through its status callback, on
// its loop thread, kept for a test to wait for one at a time.
#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>

namespace tarvix {
namespace simtest {

struct StatusQueue {
  std::mutex mutex;
  std::condition_variable arrived;
  std::deque<int> statuses;
};

inline StatusQueue& Statuses() {
  static StatusQueue queue;
  return queue;
}

// The status callback to hand the simulator.
inline void OnStatus(int status, int) {
  StatusQueue& q = Statuses();
  std::lock_guard<std::mutex> g(q.mutex);
  q.statuses.push_back(status);
  q.arrived.notify_all();
}

inline void ClearStatuses() {
  StatusQueue& q = Statuses();
  std::lock_guard<std::mutex> g(q.mutex);
  q.statuses.clear();
}

// The next status, or -1 after a bounded wait.
inline int NextStatus() {
  StatusQueue& q = Statuses();
  std::unique_lock<std::mutex> g(q.mutex);
  if (!q.arrived.wait_for(g, std::chrono::seconds(10), [&] { return !q.statuses.empty(); })) return -1;
  int s = q.statuses.front();
  q.statuses.pop_front();
  return s;
}

}  // namespace simtest
}  // namespace tarvix
