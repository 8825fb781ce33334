// The byte-use table of the function-level passes that follow variable
// bytes (two-use simplification, temporary coalescing), and the helpers
// those passes share.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/instruction.h"

namespace tarvix {
namespace ardix {

class CFunction;
class CVar;

struct ByteUse {
  uint32_t var_id = 0;
  int16_t byte_index = 0;
  std::vector<size_t> uses;  // record positions, ascending
  bool optimisable = true;   // no use where optimisation is off
  bool handled = false;      // rewritten around in the current run
};
using ByteUseTable = std::vector<ByteUse>;

// One entry per variable byte in order of first use; the entries of
// call-clobbered bytes are split at the calls and appended at the end.
ByteUseTable BuildByteUseTable(const InstrList& list);

// A parameter variable of a callee, which the call translation fills.
bool IsArgumentTemporary(const CVar* var);
bool IsCoalescingCandidate(const CVar* var, const CFunction* function, bool aggressive);
// The code with the result in the file register, or 0.
uint32_t GetFileFormCode(uint32_t code);
// Whether `gone` and the variable of `entry` may live in one scope (the
// entry's variable moves outwards when needed).
bool MoveVarToCommonScope(const CVar* gone, const ByteUse& entry);
// Whether W, or Z and N, are still wanted after the record at `position`
// (a forward scan, not just the next record).
bool NextReadsW(size_t position, const InstrList& list);
bool NextIsZeroTest(size_t position, const InstrList& list);

// Marks a record deleted (kind 6, code 0) and drops the marked ones.
void MarkDeleted(SInstr* record);
void DropMarkedRecords(InstrList* list);

// Two-use bytes: a complement stored straight back becomes an in-place
// complement; a cleared byte loaded once before W is overwritten loses the
// load.
void SimplifyTwoUseBytes(CFunction* function, bool aggressive);

}  // namespace ardix
}  // namespace tarvix
