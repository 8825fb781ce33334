// The byte-use table of the function-level passes that follow variable
// bytes (two-use simplification, temporary coalescing), and the helpers
// those passes share.
#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "model/instruction.h"

namespace tarvix {
namespace ardix {

class CFunction;
class CScope;
class CVar;

struct ByteUse {
  uint32_t var_id = 0;
  int16_t byte_index = 0;
  std::vector<size_t> uses;  // record positions, ascending
  bool optimisable = true;   // no use where optimisation is off
  bool handled = false;      // rewritten around in the current run
};
using ByteUseTable = std::vector<ByteUse>;

// FindScopeVar's answers, remembered over a stretch of work in which no
// variable enters or leaves the scopes: a look-up walks every variable of
// the scopes, and the passes ask for the same ones again and again. After a
// few walks the scopes below the global one are read once into a table of
// the first variable of each id in the walk's order, so that a function of
// many variables is not walked once per id.
class ScopeVarLookup {
 public:
  CVar* Find(uint32_t id);

 private:
  void ReadScopes(CScope* scope);

  std::unordered_map<uint32_t, CVar*> known_;
  int walks_ = 0;
  CScope* read_ = nullptr;  // the scope whose chain `walked_` holds
  CScope* global_ = nullptr;
  std::unordered_map<uint32_t, CVar*> walked_;
};

// One entry per variable byte in order of first use; the entries of
// call-clobbered bytes are split at the calls and appended at the end.
ByteUseTable BuildByteUseTable(const InstrList& list, ScopeVarLookup* vars = nullptr);

// For each record position, the entry holding it as a use and the use's
// place in that entry's list (-1 where none does).
struct ByteUseOwners {
  std::vector<int32_t> entry;
  std::vector<int32_t> place;
};
ByteUseOwners IndexByteUses(const ByteUseTable& table, size_t records);

// A parameter variable of a callee, which the call translation fills.
bool IsArgumentTemporary(const CVar* var);
bool IsCoalescingCandidate(const CVar* var, const CFunction* function, bool aggressive);
// The code with the result in the file register, or 0.
uint32_t GetFileFormCode(uint32_t code);
// Whether `gone` and the variable of `entry` may live in one scope (the
// entry's variable moves outwards when needed).
bool MoveVarToCommonScope(const CVar* gone, const ByteUse& entry);
bool MoveVarToCommonScope(const CVar* gone, CVar* keep);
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
