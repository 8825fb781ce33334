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
  uint32_t Renumber(uint32_t id);

 private:
  std::map<uint32_t, uint32_t> numbers_;
  uint32_t counter_ = 0;
};

}  // namespace linker
}  // namespace tarvix
