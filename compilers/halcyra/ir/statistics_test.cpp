/*
 * Checks that the maximum is the peak number of objects alive at once, not the number ever added,
 * and that it stays exact when threads add concurrently.
 */
#include "ir/statistics.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace tarvix {
namespace halcyra {
namespace {

TEST(Statistics, MaximumOfLiveObjects) {
  SLiveCounter one_at_a_time;
  for (int i = 0; i < 10; ++i) {
    one_at_a_time.Add();
    one_at_a_time.Remove();
  }
  EXPECT_EQ(one_at_a_time.maximum(), 1u);
  SLiveCounter all_alive;
  for (int i = 0; i < 10; ++i) all_alive.Add();
  for (int i = 0; i < 10; ++i) all_alive.Remove();
  EXPECT_EQ(all_alive.maximum(), 10u);
  EXPECT_EQ(all_alive.current(), 0u);
}

TEST(Statistics, MaximumIsExactUnderThreads) {
  SLiveCounter counter;
  std::vector<std::thread> threads;
  for (int i = 0; i < 8; ++i)
    threads.emplace_back([&] {
      for (int k = 0; k < 1000; ++k) counter.Add();
    });
  for (auto& t : threads) t.join();
  // No thread removes, so whatever the interleaving, the last of the 8 * 1000 additions brings the
  // count to 8000.
  EXPECT_EQ(counter.maximum(), 8000u);
}

}  // namespace
}  // namespace halcyra
}  // namespace tarvix
