/*
 * Checks the pool's promises with small in-memory jobs: order with one worker, completeness with
 * eight, no hand-out under the abort flag, and the stack size. The abort flag is global, so each
 * test sets it before using the pool.
 */
#include "driver/thread_pool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

namespace tarvix {
namespace halcyra {
namespace {

std::vector<In> Jobs(int count) {
  std::vector<In> jobs;
  for (int i = 0; i < count; ++i) jobs.push_back(In{std::to_string(i), ""});
  return jobs;
}

TEST(HalcyraThreadPool, OneWorkerKeepsCommandLineOrder) {
  abort_flag = false;
  std::vector<In> jobs = Jobs(20);
  std::vector<std::string> order;
  {
    // The vector needs no lock: one worker appends to it, and the pool's destructor joins that
    // worker before the test reads it.
    CMyThreadPool pool(1, [&](In* job) { order.push_back(job->input_path); });
    pool.run(jobs.data(), jobs.data() + jobs.size());
  }
  ASSERT_EQ(order.size(), jobs.size());
  for (size_t i = 0; i < jobs.size(); ++i) EXPECT_EQ(order[i], jobs[i].input_path);
}

TEST(HalcyraThreadPool, EveryJobRunsOnceAndRunWaitsForAll) {
  abort_flag = false;
  std::vector<In> jobs = Jobs(40);
  std::atomic<int> done{0};
  std::mutex lock;
  std::set<std::thread::id> threads;
  CMyThreadPool pool(8, [&](In* job) {
    {
      std::lock_guard<std::mutex> hold(lock);
      threads.insert(std::this_thread::get_id());
    }
    // Keeps a worker busy long enough for others to get jobs; with instant jobs the
    // lowest-numbered worker might take them all, and the thread count below would fail.
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    job->path_to_compile = job->input_path + ".pp";
    ++done;
  });
  pool.run(jobs.data(), jobs.data() + jobs.size());
  EXPECT_EQ(done.load(), 40);  // run returned only after the last job
  for (const In& job : jobs) EXPECT_EQ(job.path_to_compile, job.input_path + ".pp");
  EXPECT_GT(threads.size(), 1u);
  // A second run on the same workers, and no jobs at all.
  pool.run(jobs.data(), jobs.data() + 3);
  // An empty range hands out nothing and returns at once, so the total is 40 + 3 = 43.
  pool.run(jobs.data(), jobs.data());
  EXPECT_EQ(done.load(), 43);
}

TEST(HalcyraThreadPool, AbortFlagSetBeforeRunHandsOutNothing) {
  abort_flag = true;
  std::vector<In> jobs = Jobs(5);
  std::atomic<int> done{0};
  {
    CMyThreadPool pool(2, [&](In*) { ++done; });
    pool.run(jobs.data(), jobs.data() + jobs.size());
  }
  // Cleared again so that later users of the flag don't find it set.
  abort_flag = false;
  EXPECT_EQ(done.load(), 0);
}

TEST(HalcyraThreadPool, WorkersHaveTheLargeStack) {
  abort_flag = false;
  std::vector<In> jobs = Jobs(1);
  bool deep_ok = false;
  {
    // 16 MB on the stack: more than the 8 MB a thread gets by default.
    CMyThreadPool pool(1, [&](In*) {
      // volatile keeps the compiler from dropping the array, and the writes touch both of its
      // ends.
      volatile char big[16 * 1024 * 1024];
      big[0] = 1;
      big[sizeof big - 1] = 1;
      deep_ok = big[0] == 1;
    });
    pool.run(jobs.data(), jobs.data() + 1);
  }
  EXPECT_TRUE(deep_ok);
}

}  // namespace
}  // namespace halcyra
}  // namespace tarvix
