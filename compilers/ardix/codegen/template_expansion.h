// Template expansion: the one place where a template becomes the finished
// code of an operation, and the 32-bit widening the selectors apply to
// operands before they choose a template.
#pragma once

#include <cstdint>

#include "model/instruction.h"
#include "model/operand.h"

namespace tarvix {
namespace ardix {

class COperation;
class CScope;
class CVar;

// Highest byte index + 1 over the data records that name `selector`.
int GetTempByteCount(const SInstr* records, uint16_t count, uint32_t selector);

// Binds every result placeholder of the list to an 8-bit temporary made in
// `scope`, one per placeholder number.
bool BindResultPlaceholders(InstrList* list, CScope* scope);

// goto TRUE / goto FALSE records become GOTOs to the label.
void ResolveGotoTrue(InstrList* list, uint32_t label);
void ResolveGotoFalse(InstrList* list, uint32_t label);

// Replaces the operand in `slot` by a 32-bit form of the same signedness.
// A constant is only retyped; any other operand is kept in `saved` and its
// 32-bit temporary in `temp`.
void WidenOperandTo32Bits(COperand** slot, COperand** saved, CVar** temp, int32_t file_id,
                          uint16_t line);
// Copies the temporary back into the narrow operand's variable.
void CopyTempToOperand(InstrList* list, COperand* narrow, CVar* temp, int32_t file_id,
                       uint16_t line);

// The records from `from` to the end of `list` run last on the way out of a
// condition's code: its jumps to the two targets are led through a copy of
// them too, so that every path out runs them once.
void RunOnEveryExit(InstrList* list, size_t from, const COpResult* result, int32_t file_id,
                    uint16_t line);

// The operands of one expansion, in slot order (right absent for a
// one-operand operation).
struct ExpansionInput {
  COperation* operation;
  COperand* left;
  COperand* right;
  bool two_operands;
  bool order_flag;
  COpResult* result;
};
COperand* ExpandOperationTemplate(const ExpansionInput& in, const SInstr* records, uint16_t count,
                                  int32_t file_id, uint16_t line);

}  // namespace ardix
}  // namespace tarvix
