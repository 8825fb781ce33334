// Runs one job function over the jobs of a phase on a fixed number of
// worker threads; a job goes to the lowest-numbered idle worker.
#pragma once

#include <boost/thread/thread.hpp>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "driver/job.h"

namespace tarvix {
namespace halcyra {

class CMyThreadPool {
 public:
  using JobFunction = std::function<void(In*)>;
  // The parser recurses deeply: workers get a large stack.
  static constexpr size_t kDefaultStackSize = 64u * 1024 * 1024;

  CMyThreadPool(int worker_count, JobFunction job, size_t stack_size = kDefaultStackSize);
  ~CMyThreadPool();
  CMyThreadPool(const CMyThreadPool&) = delete;
  CMyThreadPool& operator=(const CMyThreadPool&) = delete;

  // Hands every job out in order until they run out or the abort flag is
  // set; returns when every worker is idle again.
  void run(In* first, In* last);

 private:
  struct SData {
    In* job = nullptr;  // set while the worker has work
    bool busy = false;
  };

  void thread_proc(size_t number);

  JobFunction job_;
  std::mutex lock_;
  std::condition_variable changed_;
  std::vector<SData> workers_;
  bool stopping_ = false;
  std::vector<std::unique_ptr<boost::thread>> threads_;
};

}  // namespace halcyra
}  // namespace tarvix
