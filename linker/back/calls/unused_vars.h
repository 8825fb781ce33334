// Code that only serves variables nobody reads, and local variables nobody
// refers to.
#pragma once

#include "linker/model/opcode_list.h"

namespace tarvix {
namespace linker {

class CCodeBlock;

// Removes each CODE_DEP_BEGIN..CODE_DEP_END region whose variable has no
// references and no fixed address; a region without end stays.
void RemoveUnusedVarCode(COpcodeList& list);

// Every scope of the block forgets its variables without references and
// fixed address; the block's function then drops them (listing them with -v).
void RemoveUnreferencedLocalVars(CCodeBlock& block);

}  // namespace linker
}  // namespace tarvix
