// RAM blocks: the free general-purpose registers as runs of consecutive
// addresses in search order, with an overflow area of registers the target
// lacks; and the placement of one variable at a time with its allocation
// record, so that a variable placed again comes back to its place.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "linker/model/register_file.h"

namespace tarvix {
namespace linker {

class CObjVar;

class CRamBlock {
 public:
  // A bit position (offset * 8 + bit) at or after `start` where `size` bits
  // fit; -1 when none does.
  int64_t FindFree(uint32_t start, bool array_rule, uint32_t size, uint32_t remainder, uint32_t element_size) const;
  void MarkUsed(uint32_t position, uint32_t size);
  void MarkFree(uint32_t position, uint32_t size);
  // The longest run of existing free registers (the first on ties): its
  // position and length in bits.
  std::pair<uint32_t, uint32_t> LongestFreeRun() const;

  uint32_t start = 0;
  int32_t key = 0;
  // The enhanced core's linear memory over the banks' free bytes: only
  // arrays lie here, each inside one 256-byte page, so that an index added
  // to the address's low byte never needs a carry.
  bool linear = false;
  // By offset from start: a block's registers follow one another.
  std::vector<CRegister*> registers;
};

struct SRamAllocation {
  uint8_t array_flag = 0;
  int32_t minimum_key = -1;
  int32_t block_start = -1;
  uint32_t position = 0;
  uint32_t size = 0;
  uint32_t remainder = 0;
  uint32_t element_size = 8;
  // An array of the enhanced core, which may lie in linear memory when no
  // bank has room for it.
  uint8_t linear_flag = 0;
};

// A caller's stand-in for an argument of a called function, not bound to
// the callee's parameter.
bool IsArgumentPlaceholder(const CObjVar& var);
// Placed, not a type member, no register, not extern, not part of a
// parent and no argument placeholder: the variables that take RAM of
// their own.
bool IsListedVar(const CObjVar& var);
// The name, or the unique name when there is none.
std::string DisplayName(const CObjVar& var);

// The records of the link, by variable.
std::map<const CObjVar*, SRamAllocation>& RamAllocations();
void ResetRamAllocations();

// When set, an array of the enhanced core tries linear memory before the
// banks: packed there, arrays leave no bank's tail unused.
void SetLinearArraysFirst(bool first);

enum AllocationResult { kNoRoom = 1, kPlacedNew = 2, kPlacedAgain = 3 };
int AllocateInBlocks(SRamAllocation& record);
void FreeInBlocks(const SRamAllocation& record);
// Places the variable; `changed` is set when it moved. Throws when it fits
// nowhere.
void AllocateVar(CObjVar& var, bool& changed);
// Writes the placed addresses into the variables and takes their bytes for
// good; throws one text for every variable that crosses a bank.
void CommitAllocations();

}  // namespace linker
}  // namespace tarvix
