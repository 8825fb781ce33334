// Bank selection: a BANK element before every access to a banked variable
// and, when optimising, a walk of the function's control flow that sizes
// each one to the bank bits that can really be wrong there.
#pragma once

#include <cstdint>
#include <vector>

#include "linker/model/opcode_list.h"

namespace tarvix {
namespace linker {

class CObjFunction;

// Optimised above level 0, plain at 0.
void AddBankSwitching(COpcodeList& list, int level);
// A BANK with the full selection before every banked access.
void AddBankSelectsPlain(COpcodeList& list);
void AddBankSelectsOptimised(COpcodeList& list);
// The bank a function's callers select before the call so that its last
// parameter, written just before, needs no selection inside: -1 for none.
int32_t ParameterEntryBank(const CObjFunction& function);
// Sets that bank on every function before any block is walked. Blocks are
// finished in placement order (fixed ones such as main first), so a caller
// is often walked before its callee; without this it would see no entry
// bank and call in whatever bank it happens to be in, while the callee,
// walked later, assumes its parameter's bank on entry.
void PresetEntryBanks(const std::vector<CObjFunction*>& functions);
// A new link reports every function that never returns afresh.
void ResetNeverReturningFunctions();

}  // namespace linker
}  // namespace tarvix
