// The build queue: jobs handed in by sessions, taken in order of arrival by
// a fixed number of builder threads.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace tarvix {
namespace buildserver {

class CBuildQueue {
 public:
  struct Entry {
    int64_t row_id = 0;
    std::string folder;        // the session folder, no trailing '/'
    std::string file_name;     // the stored upload inside the folder
    std::string command_line;  // packed as uploaded; the plain text once prepared
    uint32_t time_connect = 0;
    // Tells the session that the job has ended. The session hands in a
    // callable that holds it only weakly, so a session that has gone is
    // not kept alive and its wake-up does nothing.
    std::function<void()> session_wake_up;
    std::atomic<bool> finished{false};
    bool result = false;
    int32_t result_code = 0;
    std::string object_file_name;
    std::string log_file_name;
    uint32_t time_build = 0;
    uint32_t time_end = 0;
    bool taken = false;
  };

  int32_t Add(int64_t row_id, const std::string& folder, const std::string& file_name,
              const std::string& command_line, std::function<void()> session_wake_up);
  std::shared_ptr<Entry> GetFinished(int32_t job_id);
  // Blocks until a job waits or the stop flag is set; empty after a stop.
  std::shared_ptr<Entry> Take();
  void Stop();

 private:
  bool HasWaitingJobLocked() const;

  std::mutex lock_;
  std::map<int32_t, std::shared_ptr<Entry>> jobs_;
  std::mutex wake_mutex_;
  std::condition_variable wake_up_;
  std::atomic<int32_t> job_counter_{0};
};

CBuildQueue& BuildQueue();

// The builder loop each builder thread runs until the stop flag is set.
struct SBuilder {
  void operator()() const;
};

// Millisecond tick count as the session table keeps it (wraps at 2^32).
uint32_t Tick32();

}  // namespace buildserver
}  // namespace tarvix
