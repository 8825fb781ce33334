// Turns a generated scope into one instruction list for code that must
// become part of an expression. PIC code has no stack frames, so the
// variables, labels and types of every nested block move into the target
// scope that owns the code.
#pragma once

#include <memory>
#include <vector>

#include "ir/operations/operation.h"
#include "symbols/scope.h"

namespace tarvix {
namespace halcyra {

struct SFlattenState {
  std::shared_ptr<CScope> target;
  InstrList* code;  // the output, in emission order
  // Operands whose records move into the output instead of being copied:
  // their code is dropped once flattened.
  const std::vector<const COperand*>* spent = nullptr;
};

namespace flatten_visitor {
// Throws "unexpected call of flatten_visitor::operator()" for a pragma unit.
void apply(const SFlattenState& state, const SUnit& unit);
void flatten_scope(const SFlattenState& state, const std::shared_ptr<CScope>& scope);
void flatten_function(const SFlattenState& state, const std::shared_ptr<CScope>& function);
void flatten_operation(const SFlattenState& state, const OperationPtr& operation);
void flatten_operand(const SFlattenState& state, const OperandPtr& operand);
}  // namespace flatten_visitor

// The code of the scope and its active nested scopes; their declarations
// are added to the target.
InstrList flatten_into(const std::shared_ptr<CScope>& target, const std::shared_ptr<CScope>& scope);
// The same, the records of the spent operands moved rather than copied (an
// operand's whole list taken over where the output is still empty), which
// leaves those operands without code.
InstrList flatten_into(const std::shared_ptr<CScope>& target, const std::shared_ptr<CScope>& scope,
                       const std::vector<const COperand*>& spent);

}  // namespace halcyra
}  // namespace tarvix
