/*
 * Walks a scope's tree of units depth first and gathers the records held by its operands into one
 * list, in unit order. A unit is dispatched by kind, and a nested scope comes back through the
 * same walk, so one state carries the target and the output list through every level.
 */
#include "codegen/flatten_pass.h"

#include <string>

#include "driver/print_manager.h"
#include "ir/generated_code.h"
#include "ir/label.h"
#include "symbols/variable.h"

namespace tarvix {
namespace halcyra {

namespace flatten_visitor {

void apply(const SFlattenState& state, const SUnit& unit) {
  switch (unit.kind) {
    case kOperandUnit:
      flatten_operand(state, unit.operand);
      break;
    case kOperationUnit:
      flatten_operation(state, unit.operation);
      break;
    case kScopeUnit:
      flatten_scope(state, unit.scope);
      break;
    case kFunctionUnit:
      flatten_function(state, unit.scope);
      break;
    default:
      throw std::string("unexpected call of flatten_visitor::operator()");
  }
}

void flatten_scope(const SFlattenState& state, const std::shared_ptr<CScope>& scope) {
  // An inactive scope is skipped whole: it adds neither records nor declarations, and active
  // scopes nested in it are not reached either.
  if (!scope || !scope->is_active()) return;
  // When the target itself is flattened, its declarations are already in place and only its units
  // are walked.
  if (scope != state.target) {
    // The nested scope keeps its own entries as well; an equal type the
    // target already has stays.
    for (const auto& entry : scope->get_vars()) state.target->add_var(entry.second);
    for (const auto& entry : scope->get_labels()) state.target->add_label(entry.second);
    for (const auto& entry : scope->get_types()) state.target->add_type(entry.second);
  }
  for (const SUnit& unit : scope->get_units()) apply(state, unit);
}

void flatten_function(const SFlattenState& state, const std::shared_ptr<CScope>& function) {
  if (!function) {
    report_internal_error("", "NULL function in flatten_visitor");
    return;
  }
  flatten_scope(state, function);
}

void flatten_operation(const SFlattenState& state, const OperationPtr& operation) {
  if (!operation) return;
  // The operation adds no records itself; the order of its operands is the order of the output.
  for (const OperandPtr& operand : operation->get_operands()) flatten_operand(state, operand);
}

void flatten_operand(const SFlattenState& state, const OperandPtr& operand) {
  if (state.spent)
    AppendGeneratedCode(operand, state.code, *state.spent);
  else
    AppendGeneratedCode(operand, state.code);
}

}  // namespace flatten_visitor

InstrList flatten_into(const std::shared_ptr<CScope>& target, const std::shared_ptr<CScope>& scope,
                       const std::vector<const COperand*>& spent) {
  InstrList code;
  flatten_visitor::flatten_scope(SFlattenState{target, &code, &spent}, scope);
  return code;
}

InstrList flatten_into(const std::shared_ptr<CScope>& target, const std::shared_ptr<CScope>& scope) {
  // With an empty list no operand counts as spent, so this form leaves the scope's operands with
  // their code.
  static const std::vector<const COperand*> none;
  return flatten_into(target, scope, none);
}

}  // namespace halcyra
}  // namespace tarvix
