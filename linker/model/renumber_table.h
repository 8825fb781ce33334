// Local numbering of ids for comparing copies of function bodies: local
// variables and labels get numbers in the order they are first met; ids of
// fixed-address or global variables and of functions stay as they are.
#pragma once

#include <cstdint>
#include <map>

namespace tarvix {
namespace linker {

class CRenumberTable {
 public:
  CRenumberTable() = default;
  // New ids are handed out from start + 1 on.
  explicit CRenumberTable(uint32_t start) : counter_(start) {}
  uint32_t Renumber(uint32_t id);
  uint32_t counter() const { return counter_; }

 private:
  std::map<uint32_t, uint32_t> numbers_;
  uint32_t counter_ = 0;
};

// Copying a body of code into a second place: each local variable or label
// gets one fresh id per copy, shared objects keep theirs.
using CCopyIdMap = CRenumberTable;
inline uint32_t MapCopyId(CCopyIdMap& map, uint32_t id) { return map.Renumber(id); }

}  // namespace linker
}  // namespace tarvix
