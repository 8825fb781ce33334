#pragma once

#include <string>

namespace tarvix {
namespace ardix {

// The file name that every position of a parse carries. Positions are copied
// at each step of the scanner and at every backtrack, so the name is a
// pointer to one shared copy of its text: names are interned (equal names
// share one copy, so comparing two is comparing pointers), and the copies
// live until the program ends (a run reads a handful of file names).
class SourceFileName {
 public:
  SourceFileName();
  SourceFileName(const std::string& name);  // NOLINT: converts like the text it stands for
  SourceFileName(const char* name);         // NOLINT
  const std::string& str() const { return *name_; }
  operator const std::string&() const { return *name_; }  // NOLINT
  bool empty() const { return name_->empty(); }
  friend bool operator==(const SourceFileName& a, const SourceFileName& b) {
    return a.name_ == b.name_;
  }
  friend bool operator!=(const SourceFileName& a, const SourceFileName& b) {
    return a.name_ != b.name_;
  }

 private:
  const std::string* name_;
};

}  // namespace ardix
}  // namespace tarvix
