/*
 * Paces a waiting thread against a process-wide limit, ten minutes unless set, which each wait
 * reads once as it starts.
 */
#include "ir/generation_wait.h"

#include <atomic>
#include <cstdint>
#include <thread>

namespace tarvix {
namespace halcyra {

namespace {
std::atomic<int64_t> g_wait_limit_ms{10 * 60 * 1000};
}  // namespace

void SetGenerationWaitLimit(std::chrono::milliseconds limit) { g_wait_limit_ms.store(limit.count()); }

SGenerationWait::SGenerationWait()
    : deadline_(std::chrono::steady_clock::now() + std::chrono::milliseconds(g_wait_limit_ms.load())) {}

void SGenerationWait::Pause() {
  if (++rounds_ <= 64) {
    std::this_thread::yield();
    return;
  }
  std::this_thread::sleep_for(sleep_);
  // The sleep doubles from 20 microseconds through 1280 and then stays at 2560.
  if (sleep_ < std::chrono::microseconds(2000)) sleep_ *= 2;
}

}  // namespace halcyra
}  // namespace tarvix
