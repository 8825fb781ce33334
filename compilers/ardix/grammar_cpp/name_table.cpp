/*
 * Counts occurrences per name in an ordered map and raises one counter, shared by all tables, on
 * each change, so that remembered parse outcomes can be recognised as stale.
 */
#include "grammar_cpp/name_table.h"

namespace tarvix {
namespace ardix {

unsigned long long NameTable::changes_ = 0;

void NameTable::Insert(const std::string& key) {
  if (key.empty()) return;
  ++occurrences_[key];
  ++changes_;
}

void NameTable::InsertIfAbsent(const std::string& key) {
  if (key.empty() || Contains(key)) return;
  occurrences_[key] = 1;
  ++changes_;
}

void NameTable::Remove(const std::string& key) {
  auto found = occurrences_.find(key);
  if (found == occurrences_.end()) return;
  // Erasing at zero lets Contains go by the key's presence alone.
  if (--found->second <= 0) occurrences_.erase(found);
  ++changes_;
}

bool NameTable::Contains(const std::string& key) const { return occurrences_.count(key) != 0; }

int NameTable::Occurrences(const std::string& key) const {
  auto found = occurrences_.find(key);
  return found == occurrences_.end() ? 0 : found->second;
}

bool NameTable::HasPrefix(const std::string& prefix) const {
  // Keys are sorted, so if any begins with the prefix, the first one not below it does.
  auto next = occurrences_.lower_bound(prefix);
  return next != occurrences_.end() && next->first.compare(0, prefix.size(), prefix) == 0;
}

}  // namespace ardix
}  // namespace tarvix
