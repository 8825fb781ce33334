// A table of declared names with occurrences: a name is found while it has at
// least one occurrence, and a removal takes one away. Lookups find the longest
// entry with which the input begins.
#pragma once

#include <map>
#include <string>

namespace tarvix {
namespace ardix {

class NameTable {
 public:
  // Adds one occurrence, also when the key is present; an empty key adds
  // nothing.
  void Insert(const std::string& key);
  // Adds the key only when it is absent.
  void InsertIfAbsent(const std::string& key);
  // Takes one occurrence away; an absent key changes nothing.
  void Remove(const std::string& key);
  void Clear() {
    occurrences_.clear();
    ++changes_;
  }

  bool Contains(const std::string& key) const;
  int Occurrences(const std::string& key) const;
  // True when some key begins with the given text.
  bool HasPrefix(const std::string& prefix) const;

  // Counts every change of any table: a parse that saw the same count at
  // its start and end ran over unchanged tables.
  static unsigned long long Changes() { return changes_; }

 private:
  std::map<std::string, int> occurrences_;
  static unsigned long long changes_;
};

}  // namespace ardix
}  // namespace tarvix
