// The one channel for every error, warning and information line of a
// Halcyra compiler. Messages are queued per thread and printed when that
// thread flushes, so that the lines of files compiled at the same time do
// not interleave; print_info writes at once.
#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "grammar/my_position_iterator.h"

namespace tarvix {
namespace halcyra {

enum MessageKind { kMessageError = 0, kMessageWarning = 1, kMessageInfo = 2 };

extern std::atomic<uint32_t> error_count;
extern std::atomic<uint32_t> warning_count;

// Errors reported by the calling thread so far; a worker compiles one file
// at a time, so the difference over a file is that file's errors.
uint32_t errors_on_this_thread();
// Messages of every kind the calling thread made so far.
uint32_t messages_on_this_thread();

class CPrintManager {
 public:
  struct CRecord {
    std::string file;
    uint16_t line = 0;
    int kind = kMessageInfo;
    std::string text;  // as printed, final newline included
  };

  static CPrintManager& instance();

  void enqueue(const std::string& text, int kind, const char* file, uint16_t line);
  void flush_thread(std::thread::id thread);
  void flush_all();
  void print_now(const std::string& text);
  void clear();  // drops every queue unprinted
  // The calling thread's queue, taken out unprinted, and put back ahead of
  // what the thread queued since.
  std::vector<std::shared_ptr<CRecord>> take_thread_queue();
  void put_back_thread_queue(std::vector<std::shared_ptr<CRecord>> earlier);

 private:
  void print_record(const CRecord& record);

  std::mutex queue_lock_;
  std::map<std::thread::id, std::vector<std::shared_ptr<CRecord>>> queues_;
  std::mutex output_lock_;
};

std::string format_source_position(const char* file, uint16_t line);
std::string iterator_position_text(const my_position_iterator& it, std::string* file = nullptr,
                                   uint16_t* line = nullptr);

void report_error_at(const my_position_iterator& it, const char* p1, const char* p2 = nullptr,
                     const char* p3 = nullptr, const char* p4 = nullptr, const char* p5 = nullptr);
void report_error(const char* prefix, const char* p1, const char* p2 = nullptr,
                  const char* p3 = nullptr, const char* p4 = nullptr, const char* p5 = nullptr);
void report_internal_error_at(const my_position_iterator& it, const char* p1,
                              const char* p2 = nullptr, const char* p3 = nullptr,
                              const char* p4 = nullptr, const char* p5 = nullptr);
void report_internal_error(const char* prefix, const char* p1, const char* p2 = nullptr,
                           const char* p3 = nullptr, const char* p4 = nullptr,
                           const char* p5 = nullptr);
void report_warning_at(const my_position_iterator& it, const char* p1, const char* p2 = nullptr,
                       const char* p3 = nullptr, const char* p4 = nullptr,
                       const char* p5 = nullptr);
void report_warning(const char* prefix, const char* p1, const char* p2 = nullptr,
                    const char* p3 = nullptr, const char* p4 = nullptr, const char* p5 = nullptr);
void report_info(const char* p1, const char* p2 = nullptr, const char* p3 = nullptr,
                 const char* p4 = nullptr, const char* p5 = nullptr, const char* p6 = nullptr);
void print_info(const char* p1, const char* p2 = nullptr, const char* p3 = nullptr,
                const char* p4 = nullptr, const char* p5 = nullptr, const char* p6 = nullptr);

// A job run on the calling thread itself sees what a worker of its own
// would: a message queue and counts that start empty. What the thread had
// queued and counted before waits, unprinted, and is back when the job
// ends.
class ThreadMessagesSetAside {
 public:
  ThreadMessagesSetAside();
  ~ThreadMessagesSetAside();
  ThreadMessagesSetAside(const ThreadMessagesSetAside&) = delete;
  ThreadMessagesSetAside& operator=(const ThreadMessagesSetAside&) = delete;

 private:
  std::vector<std::shared_ptr<CPrintManager::CRecord>> queue_;
  uint32_t errors_;
  uint32_t messages_;
};

void flush_thread_messages(std::thread::id thread);
inline void flush_thread_messages() { flush_thread_messages(std::this_thread::get_id()); }
void flush_all_messages();

// A new run (tests): counters to 0, queues dropped.
void reset_messages();

}  // namespace halcyra
}  // namespace tarvix
