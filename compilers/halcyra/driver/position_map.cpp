#include "driver/position_map.h"

namespace tarvix {
namespace halcyra {

PosMap::PosMap(const std::string& input_path, uint32_t first_line)
    : current_line_(first_line - 1) {
  current_file_ = &*file_names_.insert(input_path).first;
}

SourcePosition PosMap::find_position(uint32_t pp_line) {
  std::lock_guard<std::mutex> hold(lock_);
  if (pp_line != cached_key_) {
    cached_key_ = pp_line;
    // Lines are all numbered before the first question: one past them
    // has no entry, and none is made for it.
    cached_answer_ = SourcePosition();
    if (pp_line < lines_.size()) {
      lines_[pp_line].present = true;
      cached_answer_ = lines_[pp_line].position;
    }
  }
  return cached_answer_;
}

void PosMap::set_file(const std::string& name) {
  if (name.empty()) return;
  std::lock_guard<std::mutex> hold(lock_);
  current_file_ = &*file_names_.insert(name).first;
}

void PosMap::set_line(uint32_t pp_line, uint32_t source_line) {
  std::lock_guard<std::mutex> hold(lock_);
  current_line_ = source_line;
  slot(pp_line) = Entry{SourcePosition{source_line, current_file_}, true};
}

void PosMap::count_line(uint32_t pp_line) {
  std::lock_guard<std::mutex> hold(lock_);
  Entry& entry = slot(pp_line);
  if (entry.present) return;
  entry = Entry{SourcePosition{++current_line_, current_file_}, true};
}

PosMap::Entry& PosMap::slot(uint32_t pp_line) {
  if (pp_line >= lines_.size()) lines_.resize(static_cast<size_t>(pp_line) + 1);
  return lines_[pp_line];
}

std::vector<std::string> PosMap::file_names() {
  std::lock_guard<std::mutex> hold(lock_);
  return std::vector<std::string>(file_names_.begin(), file_names_.end());
}

}  // namespace halcyra
}  // namespace tarvix
