/*
 * Keeps a fixed set of threads, each tied to one slot of workers_, and feeds them jobs through
 * those slots. run fills an idle slot, thread_proc empties it when the job is done, and both sleep
 * on the same condition variable. One mutex guards the slots and the stop flag.
 */
#include "driver/thread_pool.h"

#include <algorithm>

namespace tarvix {
namespace halcyra {

CMyThreadPool::CMyThreadPool(int worker_count, JobFunction job, size_t stack_size)
    : job_(std::move(job)), workers_(static_cast<size_t>(std::max(worker_count, 1))) {
  boost::thread::attributes attributes;
  attributes.set_stack_size(stack_size);
  try {
    for (size_t i = 0; i < workers_.size(); ++i)
      threads_.push_back(
          std::make_unique<boost::thread>(attributes, [this, i] { thread_proc(i); }));
  } catch (...) {
    // Workers already started must end before the pool's state goes away.
    {
      std::lock_guard<std::mutex> hold(lock_);
      stopping_ = true;
    }
    changed_.notify_all();
    for (auto& thread : threads_) thread->join();
    throw;
  }
}

CMyThreadPool::~CMyThreadPool() {
  {
    std::lock_guard<std::mutex> hold(lock_);
    stopping_ = true;
  }
  changed_.notify_all();
  for (auto& thread : threads_) thread->join();
}

void CMyThreadPool::thread_proc(size_t number) {
  std::unique_lock<std::mutex> hold(lock_);
  for (;;) {
    changed_.wait(hold, [&] { return stopping_ || workers_[number].job != nullptr; });
    // A job handed over before the stop is still run, as the job is tested and not stopping_.
    if (!workers_[number].job) return;  // stopping and idle
    In* job = workers_[number].job;
    // Jobs run unlocked; otherwise only one could run at a time.
    hold.unlock();
    job_(job);
    hold.lock();
    workers_[number].job = nullptr;
    workers_[number].busy = false;
    // Wakes everyone, because run and the other workers share the variable and a single wake-up
    // could reach the wrong one.
    changed_.notify_all();
  }
}

void CMyThreadPool::run(In* first, In* last) {
  std::unique_lock<std::mutex> hold(lock_);
  for (In* job = first; job != last; ++job) {
    SData* idle = nullptr;
    changed_.wait(hold, [&] {
      for (SData& worker : workers_)
        if (!worker.busy) return (idle = &worker) != nullptr;
      return false;
    });
    // Tested once a worker is free: a Ctrl+C during the wait stops the
    // hand-out too.
    if (abort_flag.load()) break;
    idle->busy = true;
    idle->job = job;
    changed_.notify_all();
  }
  // Reached after an abort too: jobs already handed out still use the caller's array.
  changed_.wait(hold, [&] {
    return std::none_of(workers_.begin(), workers_.end(),
                        [](const SData& worker) { return worker.busy; });
  });
}

}  // namespace halcyra
}  // namespace tarvix
