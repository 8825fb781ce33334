#include "driver/position_map.h"

namespace tarvix {
namespace halcyra {

namespace {

std::atomic<uint64_t> map_serials{0};

// The last answer a thread was given from a map's entries. It stands while
// the map has not changed: the entry it was read from is as it was then,
// and is marked as asked for already.
struct SLastAnswer {
  const PosMap* map = nullptr;
  uint64_t serial = 0;
  uint64_t version = 0;
  uint32_t key = 0;
  SourcePosition answer;
};

thread_local SLastAnswer last_answer;

}  // namespace

PosMap::PosMap(const std::string& input_path, uint32_t first_line)
    : serial_(map_serials.fetch_add(1) + 1), current_line_(first_line - 1) {
  files_.push_back(nullptr);
  current_file_ = place_of(input_path);
}

uint32_t PosMap::place_of(const std::string& name) {
  const std::string* kept = &*file_names_.insert(name).first;
  const auto place = file_places_.emplace(kept, static_cast<uint32_t>(files_.size()));
  if (place.second) files_.push_back(kept);
  return place.first->second;
}

SourcePosition PosMap::find_position(uint32_t pp_line) {
  const SLastAnswer& last = last_answer;
  if (last.map == this && last.serial == serial_ && last.key == pp_line &&
      last.version == version_.load(std::memory_order_acquire))
    return last.answer;
  return find_position_locked(pp_line);
}

SourcePosition PosMap::find_position_locked(uint32_t pp_line) {
  SLastAnswer& last = last_answer;
  std::lock_guard<SpinLock> hold(lock_);
  if (pp_line != cached_key_) {
    cached_key_ = pp_line;
    // Lines are all numbered before the first question: one past them
    // has no entry, and none is made for it.
    cached_answer_ = SourcePosition();
    if (pp_line < lines_.size()) {
      lines_[pp_line].file |= kPresent;
      cached_answer_ = position_of(lines_[pp_line]);
      // Only an answer read from the entry is kept: the shared one may
      // be older than a change of it.
      last = SLastAnswer{this, serial_, version_.load(std::memory_order_relaxed), pp_line,
                         cached_answer_};
    }
  }
  return cached_answer_;
}

void PosMap::set_file(const std::string& name) {
  if (name.empty()) return;
  std::lock_guard<SpinLock> hold(lock_);
  current_file_ = place_of(name);
}

void PosMap::set_line(uint32_t pp_line, uint32_t source_line) {
  std::lock_guard<SpinLock> hold(lock_);
  current_line_ = source_line;
  slot(pp_line) = Entry{source_line, current_file_ | kPresent};
  version_.fetch_add(1, std::memory_order_release);
}

void PosMap::count_line(uint32_t pp_line) {
  std::lock_guard<SpinLock> hold(lock_);
  Entry& entry = slot(pp_line);
  if (entry.file & kPresent) return;
  entry = Entry{++current_line_, current_file_ | kPresent};
  version_.fetch_add(1, std::memory_order_release);
}

PosMap::Entry& PosMap::slot(uint32_t pp_line) {
  // The indexer numbers the lines in order: most often the next one.
  if (pp_line == lines_.size()) return lines_.emplace_back();
  if (pp_line > lines_.size()) lines_.resize(static_cast<size_t>(pp_line) + 1);
  return lines_[pp_line];
}

std::vector<std::string> PosMap::file_names() {
  std::lock_guard<SpinLock> hold(lock_);
  // Only the files some line lies in. The input is one of them only when
  // text stands before its first marker: a pp file that a build server
  // compiles as it is names the user's files in its markers, and its own
  // name, a file of the server's, must not reach the object.
  std::vector<bool> used(files_.size(), false);
  for (const Entry& entry : lines_) used[entry.file & ~kPresent] = true;
  std::vector<std::string> names;
  for (const std::string& name : file_names_)
    if (used[file_places_.at(&name)]) names.push_back(name);
  return names;
}

void PosMap::reserve_lines(size_t lines) {
  std::lock_guard<SpinLock> hold(lock_);
  lines_.reserve(lines);
}

}  // namespace halcyra
}  // namespace tarvix
