// Maps each line of a preprocessed text back to the source file and line
// that pp read it from, as its line markers say.
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "symbols/symbol_locks.h"

namespace tarvix {
namespace halcyra {

// A source line and its file name (owned by the map; null: unknown).
struct SourcePosition {
  uint32_t line = 0;
  const std::string* file = nullptr;
};

class PosMap {
 public:
  PosMap(const std::string& input_path, uint32_t first_line);
  PosMap(const PosMap&) = delete;
  PosMap& operator=(const PosMap&) = delete;

  SourcePosition find_position(uint32_t pp_line);

  // The indexer's actions.
  // A marker naming a file: that name becomes the current file (an empty
  // name keeps it).
  void set_file(const std::string& name);
  // The input line after a marker is source line source_line of the
  // current file.
  void set_line(uint32_t pp_line, uint32_t source_line);
  // The end of any other line: it takes the next source line, unless a
  // marker already placed it.
  void count_line(uint32_t pp_line);

  std::vector<std::string> file_names();

  // Room for the entries of a text of this many lines, made at once.
  void reserve_lines(size_t lines);

 private:
  // A line's source line and file: the file as its place in files_ (0:
  // unknown) with kPresent added once the line is numbered or asked for.
  struct Entry {
    uint32_t line = 0;
    uint32_t file = 0;
  };
  static constexpr uint32_t kPresent = 0x80000000u;
  SourcePosition position_of(const Entry& entry) const {
    return SourcePosition{entry.line, files_[entry.file & ~kPresent]};
  }
  Entry& slot(uint32_t pp_line);  // lock held by the caller
  // A question the thread's last answer does not settle.
  __attribute__((noinline)) SourcePosition find_position_locked(uint32_t pp_line);

  // Taken by every change and by a question the thread's last answer
  // does not settle; held for a few stores (the indexer takes it for every
  // line it numbers), so a spin lock.
  SpinLock lock_;
  const uint64_t serial_;  // tells this map from an earlier one at its address
  // Counts the changes of the entries: a thread's last answer stands
  // while it is unchanged.
  std::atomic<uint64_t> version_{0};
  uint32_t cached_key_ = 0;
  SourcePosition cached_answer_;
  std::vector<Entry> lines_;  // by preprocessed line
  uint32_t current_line_;  // the source line numbered last
  std::unordered_set<std::string> file_names_;  // nodes never move
  std::vector<const std::string*> files_;  // by place; the first: none
  std::unordered_map<const std::string*, uint32_t> file_places_;
  uint32_t current_file_;  // its place
  uint32_t place_of(const std::string& name);  // lock held by the caller
};

}  // namespace halcyra
}  // namespace tarvix
