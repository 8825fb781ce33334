// Bank selection: a BANK element before every access to a banked variable
// and, when optimising, a walk of the function's control flow that sizes
// each one to the bank bits that can really be wrong there.
#pragma once

#include "linker/model/opcode_list.h"

namespace tarvix {
namespace linker {

class CObjFunction;

// Optimised above level 0, plain at 0.
void AddBankSwitching(COpcodeList& list, int level);
// A BANK with the full selection before every banked access.
void AddBankSelectsPlain(COpcodeList& list);
void AddBankSelectsOptimised(COpcodeList& list);
// A new link reports every function that never returns afresh.
void ResetNeverReturningFunctions();

}  // namespace linker
}  // namespace tarvix
