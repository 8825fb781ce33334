#include "ir/read_mostly_lock.h"

#include <gtest/gtest.h>

#include <atomic>
#include <shared_mutex>
#include <thread>
#include <vector>

namespace tarvix {
namespace halcyra {
namespace {

// Readers on more threads than there are slots (so that some share one)
// never see a writer's change half made, and writers never overlap.
TEST(ReadMostlyLock, WritersExcludeReadersAndEachOther) {
  ReadMostlyLock lock;
  uint64_t first = 0, second = 0;  // equal outside a writer's hold
  std::atomic<int> writers_inside{0};
  std::atomic<bool> torn{false}, overlapped{false}, stop{false};
  std::vector<std::thread> threads;
  for (unsigned r = 0; r < ReadMostlyLock::kSlots + 4; ++r)
    threads.emplace_back([&] {
      while (!stop.load()) {
        std::shared_lock<ReadMostlyLock> hold(lock);
        if (first != second) torn = true;
      }
    });
  for (int w = 0; w < 3; ++w)
    threads.emplace_back([&] {
      for (int round = 0; round < 2000; ++round) {
        std::unique_lock<ReadMostlyLock> hold(lock);
        if (writers_inside.fetch_add(1) != 0) overlapped = true;
        ++first;
        std::this_thread::yield();
        ++second;
        writers_inside.fetch_sub(1);
      }
    });
  for (size_t t = ReadMostlyLock::kSlots + 4; t < threads.size(); ++t) threads[t].join();
  stop = true;
  for (size_t t = 0; t < ReadMostlyLock::kSlots + 4; ++t) threads[t].join();
  EXPECT_FALSE(torn.load());
  EXPECT_FALSE(overlapped.load());
  EXPECT_EQ(first, 6000u);
  EXPECT_EQ(second, 6000u);
}

}  // namespace
}  // namespace halcyra
}  // namespace tarvix
