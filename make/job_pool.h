// Job slots and the job that runs one rule's commands on a thread of its own.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace tarvix {
namespace make {

struct SJobSlot {
  // The busy bit: set by the main thread when it takes the slot, cleared by
  // the job's thread when the commands are done. An atomic flag rather than
  // a mutex, since it is released by a thread other than the one that took it.
  std::atomic<bool> busy{false};
  std::string prefix;
};

// The slots are made when a job first needs one, so that a large -j count
// costs nothing until that many jobs really run side by side. Only the main
// thread makes and hands out slots; a job's thread touches its own slot only.
class SJobPool {
 public:
  SJobPool();  // InitJobPool: one slot, empty prefix
  int count() const { return count_; }
  // False for n below 1; otherwise, when n differs, n fresh slots.
  bool SetJobCount(int n);
  // First free slot, now busy; null when every slot is busy. Never waits.
  SJobSlot* TryAcquireSlot();
  static void ReleaseSlot(SJobSlot* slot) { slot->busy.store(false, std::memory_order_release); }
  // Slot i (from 0, below count), made when first asked for.
  SJobSlot* slot(int i);

 private:
  std::string PrefixOf(size_t index) const;
  int count_ = 1;
  std::vector<std::unique_ptr<SJobSlot>> slots_;
};

// Starts a command's argument vector (RunnerArguments) with its standard
// output handed over in chunks; returns the exit status, -2 when it could not
// start, -3 when reading failed.
using CommandStarter = std::function<int(const std::vector<std::string>& argv,
                                         const std::function<void(const char*, size_t)>&)>;

// What every job needs to know about the running make.
struct JobSettings {
  std::string program_path;  // the make program started in command-runner mode
  bool prefix_lines = false;  // -n
  CommandStarter starter;     // empty: the system pipe service
};

// Copies a command's captured output to make's standard output, one line
// block at a time with the job's prefix, under the process-wide output lock.
class OutputCopier {
 public:
  using Sink = std::function<void(const std::string&)>;
  OutputCopier(std::string prefix, Sink sink) : prefix_(std::move(prefix)), sink_(std::move(sink)) {}
  void Add(const char* data, size_t size);
  void Finish();

 private:
  void Flush();
  std::string prefix_;
  Sink sink_;
  std::string pending_;
  bool at_line_start_ = true;
};

// Writes a block to standard output as one uninterrupted write.
void PrintLocked(const std::string& text);

// Splits a command into words (word_grammar); false when it does not split.
bool SplitWords(const std::string& text, std::vector<std::string>* words);

// One job: the expanded commands of a rule, run one after another.
struct callable {
  std::string prefix;
  std::vector<std::string> commands;
  SJobSlot* owner = nullptr;
  int status = -1;
  const JobSettings* settings = nullptr;

  void operator()();
};

// Sets up the job for the slot and starts its thread (StartJob).
std::thread StartJob(SJobSlot* slot, callable& job, const JobSettings& settings);

}  // namespace make
}  // namespace tarvix
