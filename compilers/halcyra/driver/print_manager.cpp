/*
 * Composes messages, counts them and queues them under the id of the thread that raised them,
 * until a flush prints them in order. The report functions all pass through compose_message to
 * enqueue, which may drop a message that is already counted; print_info skips the queue. Positions
 * are worked out from an iterator, through its line map if it has one. The totals are shared
 * atomics, while the thread's own counts and the code generation flag are thread-local and need no
 * lock. One mutex guards all queues and is held while a flush prints, so blocks of two flushes do
 * not mix.
 */
#include "driver/print_manager.h"

#include <cstdio>
#include <sstream>

#include "driver/message_phase.h"
#include "driver/position_map.h"
#include "driver/settings.h"
#include "platform/platform.h"

namespace tarvix {
namespace halcyra {

// Totals over all threads. They count messages raised, not lines printed, so a dropped repeat is
// included.
std::atomic<uint32_t> error_count{0};
std::atomic<uint32_t> warning_count{0};

namespace {

thread_local uint32_t thread_error_count = 0;
thread_local uint32_t thread_message_count = 0;
// Set by GeneratingMessages and read by enqueue, both on the same thread; one thread generating
// code does not change what is dropped for another that still parses.
thread_local bool generating_code = false;

const unsigned kErrorColour = 12;
const unsigned kWarningColour = 6;

// Null pieces are skipped one by one, so a gap does not end the message. The newline is always
// added here, and print_record relies on it when it cuts the last character.
std::string compose_message(int kind, const char* p1, const char* p2 = nullptr,
                            const char* p3 = nullptr, const char* p4 = nullptr,
                            const char* p5 = nullptr, const char* p6 = nullptr) {
  // Counted here, before the queue may drop the text as a repeat.
  ++thread_message_count;
  if (kind == kMessageError) {
    ++error_count;
    ++thread_error_count;
  }
  if (kind == kMessageWarning) ++warning_count;
  std::ostringstream text;
  for (const char* piece : {p1, p2, p3, p4, p5, p6})
    if (piece) text << piece;
  text << '\n';
  return text.str();
}

// The kind word sits between the prefix and the pieces; with five pieces
// there is no seventh slot, so the word joins the prefix.
void report(int kind, const char* kind_word, const std::string& prefix, const char* p1,
            const char* p2, const char* p3, const char* p4, const char* p5, const char* file,
            uint16_t line) {
  std::string head = prefix + kind_word;
  // The pointers are needed only during this call: enqueue stores the text and the file name as
  // strings of its own.
  CPrintManager::instance().enqueue(compose_message(kind, head.c_str(), p1, p2, p3, p4, p5), kind,
                                    file, line);
}

bool werr() { return settings().warnings_are_errors; }

}  // namespace

uint32_t errors_on_this_thread() { return thread_error_count; }

uint32_t messages_on_this_thread() { return thread_message_count; }

// The earlier value is kept and restored, not simply cleared, so that an inner object ending does
// not switch off the mode for an outer one.
GeneratingMessages::GeneratingMessages() : before_(generating_code) { generating_code = true; }

GeneratingMessages::~GeneratingMessages() { generating_code = before_; }

CPrintManager& CPrintManager::instance() {
  static CPrintManager manager;
  return manager;
}

void CPrintManager::enqueue(const std::string& text, int kind, const char* file, uint16_t line) {
  std::lock_guard<std::mutex> hold(queue_lock_);
  std::vector<std::shared_ptr<CRecord>>& queue = queues_[std::this_thread::get_id()];
  for (const std::shared_ptr<CRecord>& record : queue) {
    if (record->kind != kind) continue;
    // The text includes position and kind word, so for messages with a position a repeat means the
    // same wording at the same place.
    if (record->text == text) return;
    // A later position of the same file already reported: the parser is
    // backtracking over text it has complained about.
    if (!generating_code && file && *file && record->file == file && record->line > line)
      return;
  }
  auto record = std::make_shared<CRecord>();
  // A message without a file gets an empty name here; the line rule above tests for a non-empty
  // file and never applies to it.
  record->file = file ? file : "";
  record->line = line;
  record->kind = kind;
  record->text = text;
  queue.push_back(record);
}

// A log stream, when set, takes every kind and gets no colour codes. Otherwise errors and warnings
// go to stderr and information to stdout, whether or not these are terminals.
void CPrintManager::print_record(const CRecord& record) {
  const std::shared_ptr<std::ostream>& log = settings().log_stream;
  if (log) {
    *log << record.text;
    log->flush();
    return;
  }
  bool coloured = record.kind == kMessageError || record.kind == kMessageWarning;
  platform::ConsoleStream stream =
      coloured ? platform::ConsoleStream::Err : platform::ConsoleStream::Out;
  FILE* file = coloured ? stderr : stdout;
  std::string out;
  // Colour, text and reset go out in one write, so that lines of other
  // writers cannot come between them.
  if (coloured && platform::IsTerminal(stream)) {
    // The final newline is cut off and added again after the reset, so the colour ends before the
    // line does.
    out = platform::AnsiSequence(record.kind == kMessageError ? kErrorColour : kWarningColour) +
          record.text.substr(0, record.text.size() - 1) + "\x1b[0m\n";
  } else {
    out = record.text;
  }
  // The other stream is flushed first, so that lines sent by turns to stdout and stderr keep their
  // order on a shared terminal.
  std::fflush(coloured ? stdout : stderr);
  std::fwrite(out.data(), 1, out.size(), file);
  std::fflush(file);
}

// Called with the id of any thread, not just the caller's. The lock is held through the printing
// and is not recursive, so nothing called from print_record may report a message.
void CPrintManager::flush_thread(std::thread::id thread) {
  std::lock_guard<std::mutex> hold(queue_lock_);
  auto found = queues_.find(thread);
  if (found == queues_.end()) return;
  for (const std::shared_ptr<CRecord>& record : found->second) print_record(*record);
  // The whole entry is erased, so threads that have ended leave no empty queues in the map.
  queues_.erase(found);
}

// Each thread's messages keep their order, but the queues follow one another by thread id, not by
// time.
void CPrintManager::flush_all() {
  std::lock_guard<std::mutex> hold(queue_lock_);
  for (const auto& entry : queues_)
    for (const std::shared_ptr<CRecord>& record : entry.second) print_record(*record);
  queues_.clear();
}

void CPrintManager::print_now(const std::string& text) {
  std::lock_guard<std::mutex> hold(output_lock_);
  const std::shared_ptr<std::ostream>& log = settings().log_stream;
  if (log) {
    *log << text;
    log->flush();
    return;
  }
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fflush(stdout);
}

std::string format_source_position(const char* file, uint16_t line) {
  return std::string(file ? file : "???") + "(" + std::to_string(line) + "):  ";
}

std::string iterator_position_text(const my_position_iterator& it, std::string* file,
                                   uint16_t* line) {
  const char* name = it.file_name;
  uint32_t source_line = it.line;
  if (it.map) {
    SourcePosition position = it.map->find_position(it.line);
    name = position.file ? position.file->c_str() : nullptr;
    source_line = position.line;
  }
  uint16_t short_line = static_cast<uint16_t>(source_line);
  if (file) *file = name ? name : "";
  if (line) *line = short_line;
  return format_source_position(name, short_line);
}

namespace {

// An unknown file arrives here as an empty string, which keeps the message out of the line rule in
// enqueue. Two messages at unknown places are dropped only when their texts are equal.
void report_at(int kind, const char* word, const my_position_iterator& it, const char* p1,
               const char* p2, const char* p3, const char* p4, const char* p5) {
  std::string file;
  uint16_t line = 0;
  std::string prefix = iterator_position_text(it, &file, &line);
  report(kind, word, prefix, p1, p2, p3, p4, p5, file.c_str(), line);
}

}  // namespace

void report_error_at(const my_position_iterator& it, const char* p1, const char* p2, const char* p3,
                     const char* p4, const char* p5) {
  report_at(kMessageError, "error: ", it, p1, p2, p3, p4, p5);
}

// The prefix becomes a std::string and must not be null; pass "" for none. No file is given, so
// only an exact repeat is dropped.
void report_error(const char* prefix, const char* p1, const char* p2, const char* p3,
                  const char* p4, const char* p5) {
  report(kMessageError, "error: ", prefix, p1, p2, p3, p4, p5, nullptr, 0);
}

// Differs from an ordinary error in its wording only: it has the same kind, so it adds to the
// error counts and follows the same rules for dropping.
void report_internal_error_at(const my_position_iterator& it, const char* p1, const char* p2,
                              const char* p3, const char* p4, const char* p5) {
  report_at(kMessageError, "internal error: ", it, p1, p2, p3, p4, p5);
}

void report_internal_error(const char* prefix, const char* p1, const char* p2, const char* p3,
                           const char* p4, const char* p5) {
  report(kMessageError, "internal error: ", prefix, p1, p2, p3, p4, p5, nullptr, 0);
}

void report_warning_at(const my_position_iterator& it, const char* p1, const char* p2,
                       const char* p3, const char* p4, const char* p5) {
  // Turned into an error before anything is composed, so it is counted once, as an error, and the
  // warning total stays as it was.
  if (werr()) return report_error_at(it, p1, p2, p3, p4, p5);
  report_at(kMessageWarning, "warning: ", it, p1, p2, p3, p4, p5);
}

void report_warning(const char* prefix, const char* p1, const char* p2, const char* p3,
                    const char* p4, const char* p5) {
  if (werr()) return report_error(prefix, p1, p2, p3, p4, p5);
  report(kMessageWarning, "warning: ", prefix, p1, p2, p3, p4, p5, nullptr, 0);
}

// There is no prefix or kind word, which leaves room for a sixth piece.
void report_info(const char* p1, const char* p2, const char* p3, const char* p4, const char* p5,
                 const char* p6) {
  CPrintManager::instance().enqueue(compose_message(kMessageInfo, p1, p2, p3, p4, p5, p6),
                                    kMessageInfo, nullptr, 0);
}

void print_info(const char* p1, const char* p2, const char* p3, const char* p4, const char* p5,
                const char* p6) {
  CPrintManager::instance().print_now(compose_message(kMessageInfo, p1, p2, p3, p4, p5, p6));
}

void flush_thread_messages(std::thread::id thread) {
  CPrintManager::instance().flush_thread(thread);
}

void flush_all_messages() { CPrintManager::instance().flush_all(); }

void CPrintManager::clear() {
  std::lock_guard<std::mutex> hold(queue_lock_);
  queues_.clear();
}

// Swaps the records out and removes the entry under one lock. A thread that has queued nothing
// gets an empty vector.
std::vector<std::shared_ptr<CPrintManager::CRecord>> CPrintManager::take_thread_queue() {
  std::lock_guard<std::mutex> hold(queue_lock_);
  std::vector<std::shared_ptr<CRecord>> taken;
  auto found = queues_.find(std::this_thread::get_id());
  if (found == queues_.end()) return taken;
  taken.swap(found->second);
  queues_.erase(found);
  return taken;
}

// Puts the earlier records in front of the newer ones and does not look for repeats between the
// two, so equal texts from before and during a job both print.
void CPrintManager::put_back_thread_queue(std::vector<std::shared_ptr<CRecord>> earlier) {
  if (earlier.empty()) return;
  std::lock_guard<std::mutex> hold(queue_lock_);
  std::vector<std::shared_ptr<CRecord>>& queue = queues_[std::this_thread::get_id()];
  earlier.insert(earlier.end(), queue.begin(), queue.end());
  queue.swap(earlier);
}

// The counts are copied before the body sets them to 0. Creation and destruction must happen on
// the same thread, since both the counts and the queue belong to the calling thread.
ThreadMessagesSetAside::ThreadMessagesSetAside()
    : queue_(CPrintManager::instance().take_thread_queue()),
      errors_(thread_error_count),
      messages_(thread_message_count) {
  thread_error_count = 0;
  thread_message_count = 0;
}

// What the job counted on this thread is discarded, while the shared totals keep it. Messages the
// job left unflushed stay queued, behind the earlier ones.
ThreadMessagesSetAside::~ThreadMessagesSetAside() {
  thread_error_count = errors_;
  thread_message_count = messages_;
  CPrintManager::instance().put_back_thread_queue(std::move(queue_));
}

// The counts kept per thread run on, so a reader of those must compare two readings rather than
// expect 0 after a reset.
void reset_messages() {
  CPrintManager::instance().clear();
  error_count = 0;
  warning_count = 0;
}

}  // namespace halcyra
}  // namespace tarvix
