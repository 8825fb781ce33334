// The reachability search over one code list and the removal (or, at -O0,
// the listing) of what it did not reach.
#pragma once

#include <cstdint>

#include "linker/model/opcode_list.h"

namespace tarvix {
namespace linker {

class CObjFunction;

constexpr uint64_t kDeadCodeStepLimit = 1000001;

// Marks every element a path from the list's start or from an OPTIMISE_OFF
// reaches. False after the step limit: the marks are then incomplete, and
// the message "*** dead code search - infinite breakout!!" is printed.
bool MarkReachable(COpcodeList& list, uint64_t step_limit = kDeadCodeStepLimit);

// Removes (remove != 0) or only lists (with -v) the unmarked elements that
// lie outside OPTIMISE_OFF..OPTIMISE_ON, function and scope markers
// excepted; true when something was removed.
bool RemoveDeadCode(COpcodeList& list, int remove, const CObjFunction* function);

}  // namespace linker
}  // namespace tarvix
