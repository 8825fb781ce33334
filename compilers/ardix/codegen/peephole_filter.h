// The peephole filter that the expansion runs over each operation's code.
#pragma once

#include "model/instruction.h"

namespace tarvix {
namespace ardix {

// The rules act from optimisation level 1 and come with the optimizer; the
// expansion already calls the filter in its place.
inline void PeepholeFilter(InstrList*) {}

}  // namespace ardix
}  // namespace tarvix
