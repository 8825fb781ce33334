// Definitions and open conditional blocks seen by the include scan.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tarvix {
namespace make {

struct SDefine {
  std::string name;
  bool is_text = false;
  std::string text;
  int32_t value = -1;  // a definition without a value holds -1
};

class SDefineManager {
 public:
  void Define(const std::string& name);  // command line, no value
  void DefineValue(const std::string& name, int32_t value);
  void Reset();  // active := command line
  void Add(const SDefine& define) { active_.push_back(define); }
  bool IsDefined(const std::string& name) const;
  // 0 when undefined; -1 for a text value.
  int32_t ValueOf(const std::string& name) const;
  void Undefine(const std::string& name);

 private:
  std::vector<SDefine> active_;
  std::vector<SDefine> command_line_;
};

// One entry per open conditional block, innermost last. An #else, #elif or
// #endif without a block of its own (a header guard's #endif, whose #ifndef
// is no directive of the scan) leaves the stack alone.
class ConditionStack {
 public:
  void Clear() { entries_.clear(); }
  void Push(bool value) { entries_.push_back(value); }
  void ReplaceInnermost(bool value) {
    if (!entries_.empty()) entries_.back() = value;
  }
  void NegateInnermost() {
    if (!entries_.empty()) entries_.back() = !entries_.back();
  }
  void Pop() {
    if (!entries_.empty()) entries_.pop_back();
  }
  bool IsActive() const {
    for (bool e : entries_)
      if (!e) return false;
    return true;
  }
  size_t depth() const { return entries_.size(); }

 private:
  std::vector<bool> entries_;
};

}  // namespace make
}  // namespace tarvix
