// The last pass over a function's code: decrement-and-branch loops become
// decrement-and-skip loops, tests after an increment go, FSR0L steps merge
// into the indirect access, and the loading of FSR0 with an address becomes
// one LFSR. Runs at every level; the LFSR rule from level 2.
#pragma once

#include "model/instruction.h"

namespace tarvix {
namespace ardix {

class CScope;

void PeepholePatternPass(CScope* scope);
// The same on a plain list.
void PeepholePatternPassOnList(InstrList* list);

}  // namespace ardix
}  // namespace tarvix
