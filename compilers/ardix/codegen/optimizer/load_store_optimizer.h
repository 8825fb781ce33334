// The traffic through W in a function's code: loads of values W already
// holds, load-modify-store sequences through temporaries, the stores of a
// multi-byte constant grouped by value, shift runs with a cleared carry, and
// a few sequences on FSR0. Runs at every level.
#pragma once

#include <cstddef>

#include "model/instruction.h"

namespace tarvix {
namespace ardix {

class CScope;

// One change per call: true when a rule applied; callers repeat it until
// false.
bool OptimizeLoadsAndStores(CScope* scope);
// The same on a plain list; `heap_builtin` for the code of the run-time
// library's heap functions, where the constant rules stay off.
bool OptimizeLoadsAndStoresOnList(InstrList* list, bool heap_builtin);

// Advances `position` over scope markers.
void SkipScopeMarkers(const InstrList& list, size_t* position);

// Whether a rule may drop an instruction that leaves a value in W and sets
// Z: true when, from `position` on, Z is changed before W is read.
bool ResultUseScanAllows(const InstrList& list, size_t position);

}  // namespace ardix
}  // namespace tarvix
