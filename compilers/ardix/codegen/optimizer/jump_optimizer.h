// Clean-up of jumps, labels and returns in one instruction list; runs at
// every optimisation level, on function bodies and on the code outside
// functions.
#pragma once

#include <cstddef>

#include "model/instruction.h"

namespace tarvix {
namespace ardix {

// Makes the first change that one of its rules allows and answers true, or
// answers false when no rule applies; callers repeat it until false.
bool OptimizeJumps(InstrList* list);

// The longest run of clears that one counting loop covers: its counter is
// one byte.
constexpr size_t kMaxClearLoopBytes = 257;

}  // namespace ardix
}  // namespace tarvix
