// The filters that turn a template's control-flow pseudo-instructions into
// branches, GOTOs and labels before its records are bound. The expansion
// runs them in this order: CopyTemplateRecords, FilterRelativeGoto,
// MergeSkipGoto, FilterConditionalGoto1, FilterStatusSkips, ResolveGotoEnd,
// FilterRelativeGoto.
#pragma once

#include <cstdint>

#include "model/instruction.h"
#include "model/operand.h"

namespace tarvix {
namespace ardix {

// The branch that a skip code 17..22 becomes: `merge` when a GOTO follows
// the skip, `over` when the branch jumps over the next instruction.
uint32_t MergeBranchCode(uint32_t skip_code);
uint32_t OverBranchCode(uint32_t skip_code);

// A label record for `label` at that source position.
SInstr MakeLabelRecord(uint32_t label, int32_t file_id, uint16_t line);

// Copies the template into `work`; for a condition result (kind 1) folds
// skips that lead to goto FALSE or goto TRUE into branches to its targets.
void CopyTemplateRecords(const SInstr* records, uint16_t count, InstrList* work,
                         const COpResult* result, int32_t file_id, uint16_t line);
// Gives every relative GOTO (operand 0, offset in the byte index) a new
// label placed at its target.
void FilterRelativeGoto(InstrList* work, int32_t file_id, uint16_t line);
// A skip followed by a GOTO becomes one branch, unless a skip before it
// may step over it.
void MergeSkipGoto(InstrList* work);
// Every remaining skip becomes a branch over the next real instruction,
// but for a status skip that a real skip may step over, which becomes its
// one bit test of STATUS. A sign test there is marked with kBranchOverOne
// (in `extra2`): it must stay one instruction.
constexpr uint32_t kBranchOverOne = 1;
void FilterConditionalGoto1(InstrList* work, int32_t file_id, uint16_t line);
// Every skip on the N or OV flag (35..38) becomes the branch of the opposite
// flag over the whole record it guards, which may be more than one
// instruction once lowered.
void FilterStatusSkips(InstrList* work, int32_t file_id, uint16_t line);
// Every goto end becomes a GOTO to one new label at the end of the list.
void ResolveGotoEnd(InstrList* work);

}  // namespace ardix
}  // namespace tarvix
