// Runs a call that must not hang on a thread of its own, so a test that
// catches a hang fails at once instead of holding the whole run.
#pragma once

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <future>
#include <thread>

namespace tarvix {
namespace simtest {

// Returns when `call` has; aborts the test program when it has not returned
// within `wait` (a hung thread cannot be joined or cancelled).
inline void MustReturnWithin(const std::function<void()>& call, std::chrono::seconds wait,
                             const char* what) {
  std::packaged_task<void()> task(call);
  std::future<void> done = task.get_future();
  std::thread runner(std::move(task));
  if (done.wait_for(wait) != std::future_status::ready) {
    fprintf(stderr, "%s did not return within %lld s\n", what, static_cast<long long>(wait.count()));
    fflush(stderr);
    std::abort();
  }
  runner.join();
}

}  // namespace simtest
}  // namespace tarvix
