/*
 * Carries jobs from sessions to builder threads and their results back. Add files a job under a
 * new id and wakes a builder; Take marks it taken and hands it over; the builder loop fills in the
 * outcome and then sets finished, from when on GetFinished returns it. Code that needs both
 * mutexes locks wake_mutex_ before lock_.
 */
#include "build_queue.h"

#include "build_execution.h"
#include "platform/platform.h"
#include "server_settings.h"
#include "session_database.h"

namespace tarvix {
namespace buildserver {

uint32_t Tick32() { return static_cast<uint32_t>(platform::TickCount()); }

CBuildQueue& BuildQueue() {
  static CBuildQueue queue;
  return queue;
}

int32_t CBuildQueue::Add(int64_t row_id, const std::string& folder, const std::string& file_name,
                         const std::string& command_line,
                         std::function<void()> session_wake_up) {
  auto entry = std::make_shared<Entry>();
  entry->time_connect = Tick32();
  entry->session_wake_up = std::move(session_wake_up);
  entry->row_id = row_id;
  entry->folder = folder;
  entry->file_name = file_name;
  entry->command_line = command_line;
  int32_t job_id = ++job_counter_;
  {
    // With wake_mutex_ held, a job cannot slip in between a builder's check and its sleep, where
    // the notification would be lost.
    std::lock_guard<std::mutex> wake(wake_mutex_);
    std::lock_guard<std::mutex> lock(lock_);
    jobs_[job_id] = entry;
  }
  wake_up_.notify_one();
  return job_id;
}

std::shared_ptr<CBuildQueue::Entry> CBuildQueue::GetFinished(int32_t job_id) {
  std::lock_guard<std::mutex> lock(lock_);
  auto it = jobs_.find(job_id);
  // An unknown id and an unfinished job both give null. The acquire pairs with the builder's
  // release, so the result fields are complete once finished reads true.
  if (it == jobs_.end() || !it->second->finished.load(std::memory_order_acquire)) return nullptr;
  return it->second;
}

bool CBuildQueue::HasWaitingJobLocked() const {
  for (const auto& job : jobs_)
    if (!job.second->taken && !job.second->finished) return true;
  return false;
}

std::shared_ptr<CBuildQueue::Entry> CBuildQueue::Take() {
  std::unique_lock<std::mutex> wake(wake_mutex_);
  wake_up_.wait(wake, [this] {
    std::lock_guard<std::mutex> lock(lock_);
    return HasWaitingJobLocked() || StopFlag().load();
  });
  std::lock_guard<std::mutex> lock(lock_);
  // Ids rise with each Add, so map order is arrival order. wake_mutex_ is still held, so no other
  // builder can take the job found by the wait.
  for (auto& job : jobs_) {
    if (!job.second->taken && !job.second->finished) {
      job.second->taken = true;
      return job.second;
    }
  }
  return nullptr;
}

// The stop flag must be set before this call. Locking and releasing the mutex lets a builder that
// has just checked the flag reach its wait before the notification.
void CBuildQueue::Stop() {
  { std::lock_guard<std::mutex> wake(wake_mutex_); }
  wake_up_.notify_all();
}

void SBuilder::operator()() const {
  while (!StopFlag().load()) {
    std::shared_ptr<CBuildQueue::Entry> entry = BuildQueue().Take();
    if (!entry) continue;
    entry->time_build = Tick32();
    Database().UpdateJobTaken(entry->row_id, entry->time_connect);
    std::string compiler_name, log_command;
    if (PrepareBuild(*entry, &compiler_name, &log_command)) {
      Database().UpdateBuildStart(entry->row_id, entry->time_build, entry->file_name,
                                  entry->command_line);
      RunBuild(*entry, log_command, compiler_name);
    }
    // A job that PrepareBuild refuses also ends here, with result still false and code 0. The
    // wake-up comes after finished is set, so a woken session finds its job.
    entry->time_end = Tick32();
    Database().UpdateBuildEnd(entry->row_id, entry->time_end, entry->result, entry->result_code);
    entry->finished.store(true, std::memory_order_release);
    if (entry->session_wake_up) entry->session_wake_up();
  }
}

}  // namespace buildserver
}  // namespace tarvix
