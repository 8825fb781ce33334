// Runs a call that must not hang on a thread of its own, so a test that
// catches a hang fails at once instead of holding the whole run.
#pragma once

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <future>
#include <thread>

#include <gtest/gtest.h>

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

// A host may close while it holds the simulator lock: the lock is the calling
// thread's, so taking it and closing happen on one thread; the loop still ends.
template <typename Api>
void ExpectCleanupReturnsWhileTheCallerHoldsTheLock(Api& api, std::thread& loop) {
  MustReturnWithin(
      [&api] {
        EXPECT_EQ(api.SimWaitForLock(), 0);
        EXPECT_EQ(api.SimWaitForLock(), 0);
        EXPECT_EQ(api.SimDLLCleanup(), 0);
      },
      std::chrono::seconds(30), "SimDLLCleanup");
  MustReturnWithin([&loop] { loop.join(); }, std::chrono::seconds(30), "the simulation loop");
  EXPECT_EQ(api.SimUnlock(), 1) << "no simulator any more";
}

}  // namespace simtest
}  // namespace tarvix
