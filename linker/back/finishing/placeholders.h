// Insertion of the code-page placeholders: a switch before every call and
// jump (before the skip that guards it), and a holder at every point where
// paths of the code-page analysis meet.
#pragma once

#include "linker/model/opcode_list.h"

namespace tarvix {
namespace linker {

// True when something was inserted that counts as a change.
bool AddCodePageHolders(COpcodeList& list);
bool AddCodePageSwitches(COpcodeList& list);

}  // namespace linker
}  // namespace tarvix
