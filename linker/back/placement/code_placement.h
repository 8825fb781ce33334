// Placing one code list at its address (with the padding that keeps an
// avoid-boundary region inside one block), the check that every region can
// fit, and the PIC18 shortening of jumps once addresses are known.
#pragma once

#include <cstdint>

#include "linker/model/opcode_list.h"

namespace tarvix {
namespace linker {

// Places every element from `start` on; returns the address after the last.
// Throws for nested regions and a region without end.
uint32_t PlaceCodeList(COpcodeList& list, uint32_t start);
// False when some region is longer than its boundary size.
bool AvoidBoundariesFit(COpcodeList& list);
// PIC18: a skip on STATUS over a near GOTO becomes a conditional branch, a
// GOTO to a near label of the list a BRA. True when anything changed; the
// list must be placed again then.
bool ShortenBranches(COpcodeList& list);

// The farthest a GOTO may lie behind (negative) or before its destination
// and still become a BRA that reaches it: destination - GOTO address.
constexpr int32_t kBraReachBack = -2046;
constexpr int32_t kBraReachAhead = 2044;

}  // namespace linker
}  // namespace tarvix
