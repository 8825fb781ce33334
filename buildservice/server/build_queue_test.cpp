/*
 * Tests the queue without sessions or compilers: the test itself plays the builder, setting
 * finished and calling the wake-up by hand.
 */
#include "build_queue.h"

#include <gtest/gtest.h>

#include <thread>

#include "server_settings.h"

namespace tarvix {
namespace buildserver {
namespace {

TEST(BuildQueue, JobsAreTakenInOrderAndReturnedOnlyWhenFinished) {
  CBuildQueue queue;
  int woken = 0;
  int32_t first = queue.Add(7, "/f", "1_a.c", "x", [&] { ++woken; });
  int32_t second = queue.Add(8, "/f", "2_b.c", "y", nullptr);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 2);

  auto taken = queue.Take();
  ASSERT_TRUE(taken);
  EXPECT_EQ(taken->file_name, "1_a.c");
  EXPECT_EQ(taken->row_id, 7);
  EXPECT_FALSE(queue.GetFinished(first));  // being built
  EXPECT_FALSE(queue.GetFinished(99));     // never given
  taken->finished = true;
  taken->session_wake_up();
  EXPECT_EQ(queue.GetFinished(first), taken);
  EXPECT_EQ(queue.GetFinished(first), taken);  // every time it is asked
  EXPECT_EQ(woken, 1);
  EXPECT_EQ(queue.Take()->file_name, "2_b.c");
}

TEST(BuildQueue, StopWakesIdleBuildersWithoutAJob) {
  CBuildQueue queue;
  // Starts out non-null, so the final check proves that Take returned null.
  std::shared_ptr<CBuildQueue::Entry> got = std::make_shared<CBuildQueue::Entry>();
  std::thread builder([&] { got = queue.Take(); });
  // The flag goes first because Stop only wakes the waiters. The test holds whether or not the
  // thread has reached its wait by then.
  StopFlag() = true;
  queue.Stop();
  builder.join();
  EXPECT_FALSE(got);
  // The flag is shared by the whole process, so later tests need it cleared.
  StopFlag() = false;
}

}  // namespace
}  // namespace buildserver
}  // namespace tarvix
