/*
 * Hands out job slots and runs a rule's commands on a thread per job. The main thread takes a slot
 * with TryAcquireSlot and passes it to StartJob; the job runs its commands in order, sends their
 * output through an OutputCopier, and frees the slot at the end. The slot's busy flag links the
 * two threads.
 */
#include "job_pool.h"

#include <cstdio>

#include "command_pipe.h"
#include "runner_line.h"

namespace tarvix {
namespace make {

namespace {

std::mutex& OutputLock() {
  static std::mutex lock;
  return lock;
}

// A command that holds a control byte, or a redirection without its file,
// cannot be handed to the runner; it is reported and fails its rule instead
// of passing for a success.
constexpr int kCommandNotPassed = -4;

void WriteOut(const std::string& text) {
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fflush(stdout);
}

}  // namespace

SJobPool::SJobPool() = default;

bool SJobPool::SetJobCount(int n) {
  if (n <= 0) return false;
  if (n != count_) {
    // This destroys the old slots, so no job may still hold one.
    slots_.clear();
    count_ = n;
  }
  return true;
}

std::string SJobPool::PrefixOf(size_t index) const {
  return count_ > 1 ? std::to_string(index + 1) + "> " : std::string();
}

SJobSlot* SJobPool::slot(int i) {
  while (slots_.size() <= static_cast<size_t>(i)) {
    slots_.push_back(std::make_unique<SJobSlot>());
    slots_.back()->prefix = PrefixOf(slots_.size() - 1);
  }
  return slots_[static_cast<size_t>(i)].get();
}

SJobSlot* SJobPool::TryAcquireSlot() {
  for (auto& slot : slots_) {
    bool expected = false;
    // Acquire pairs with the release store in ReleaseSlot, so what the previous job wrote is
    // visible once its slot is taken again.
    if (slot->busy.compare_exchange_strong(expected, true, std::memory_order_acquire))
      return slot.get();
  }
  if (slots_.size() >= static_cast<size_t>(count_)) return nullptr;
  SJobSlot* fresh = slot(static_cast<int>(slots_.size()));
  fresh->busy.store(true, std::memory_order_relaxed);
  return fresh;
}

void PrintLocked(const std::string& text) {
  std::lock_guard<std::mutex> guard(OutputLock());
  WriteOut(text);
}

// A block is sent when the next line begins, not at its newline: "a\n\nb\n" sends "a\n\n" once b
// arrives, and Finish sends "b\n". Blank lines thus stay with the block before them and get no
// prefix of their own.
void OutputCopier::Add(const char* data, size_t size) {
  for (size_t i = 0; i < size; ++i) {
    char c = data[i];
    // A NUL cannot travel in the text the output is copied as; it is dropped.
    if (c == '\0') continue;
    if (c == '\n') {
      at_line_start_ = true;
    } else if (c != '\r' && at_line_start_) {
      Flush();
      at_line_start_ = false;
    }
    pending_ += c;
  }
}

void OutputCopier::Finish() { Flush(); }

void OutputCopier::Flush() {
  if (pending_.empty()) return;
  sink_(prefix_ + pending_);
  pending_.clear();
}

// Leading '+', '-' and '@' are read in any order and number, so "@-cc x" runs "cc x" unechoed with
// its failure ignored. The first status left nonzero stops the remaining commands.
void callable::operator()() {
  status = 0;
  for (const std::string& command : commands) {
    size_t start = 0;
    bool command_processor = false, ignore_result = false, silent = false;
    for (; start < command.size(); ++start) {
      char c = command[start];
      if (c == '+')
        command_processor = true;
      else if (c == '-')
        ignore_result = true;
      else if (c == '@')
        silent = true;
      else
        break;
    }
    std::string text = command.substr(start);
    if (!silent) WriteOut(text + "\n");

    std::vector<std::string> words, argv;
    std::string reason;
    if (!SplitWords(text, &words)) {
      bool empty = text.find_first_not_of(" \t\n\v\f\r") == std::string::npos;
      if (empty) continue;  // nothing to run; the status stays
      std::fprintf(stderr, "error: command holds a control character and was not run: %s\n",
                   text.c_str());
      std::fflush(stderr);
      status = kCommandNotPassed;
    } else if (!RunnerArguments(settings->program_path, command_processor, words, &argv,
                                &reason)) {
      std::fprintf(stderr, "error: %s; command not run: %s\n", reason.c_str(), text.c_str());
      std::fflush(stderr);
      status = kCommandNotPassed;
    } else {
      OutputCopier copier(prefix, PrintLocked);
      auto on_output = [&copier](const char* data, size_t size) { copier.Add(data, size); };
      status = settings->starter ? settings->starter(argv, on_output)
                                 : RunCommandPipe(argv, on_output);
      copier.Finish();
    }
    if (ignore_result) status = 0;
    if (status != 0) break;
  }
  // Comes last, after the final write to status, because the main thread may reuse the slot from
  // here on.
  SJobPool::ReleaseSlot(owner);
}

// The thread runs the caller's job object by reference, so job and settings must stay in place
// until it is joined. The slot must already be busy.
std::thread StartJob(SJobSlot* slot, callable& job, const JobSettings& settings) {
  job.owner = slot;
  job.status = -1;
  job.settings = &settings;
  job.prefix = settings.prefix_lines ? slot->prefix : std::string();
  return std::thread(std::ref(job));
}

}  // namespace make
}  // namespace tarvix
