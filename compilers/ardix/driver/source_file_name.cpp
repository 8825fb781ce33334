#include "driver/source_file_name.h"

#include <mutex>
#include <unordered_set>

namespace tarvix {
namespace ardix {

namespace {

// Elements of an unordered_set keep their addresses while others are added.
const std::string* InternFileName(const std::string& name) {
  static std::mutex guard;
  static std::unordered_set<std::string> names;
  std::lock_guard<std::mutex> lock(guard);
  return &*names.insert(name).first;
}

const std::string* EmptyFileName() {
  static const std::string* empty = InternFileName(std::string());
  return empty;
}

}  // namespace

SourceFileName::SourceFileName() : name_(EmptyFileName()) {}
SourceFileName::SourceFileName(const std::string& name)
    : name_(name.empty() ? EmptyFileName() : InternFileName(name)) {}
SourceFileName::SourceFileName(const char* name)
    : SourceFileName(std::string(name ? name : "")) {}

}  // namespace ardix
}  // namespace tarvix
