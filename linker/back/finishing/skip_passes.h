// Skip instructions as the flow analyses and the placement need them: a
// landing label behind the skipped instruction, and the rewriting of skips
// that no longer skip exactly one instruction.
#pragma once

#include "linker/model/opcode_list.h"

namespace tarvix {
namespace linker {

// Links the element in right before the position (the end appends) and
// returns its position; the list owns it.
COpcodeList::iterator InsertBefore(COpcodeList& list, COpcodeList::iterator at, COPCODE* op);

// Gives every skip a new plain label right after the instruction it skips.
void AddSkipLabels(COpcodeList& list);

// Rewrites every skip whose landing label lies further than one instruction
// away into a skip over a GOTO; true when any skip was rewritten.
bool FixFarSkips(COpcodeList& list);

}  // namespace linker
}  // namespace tarvix
