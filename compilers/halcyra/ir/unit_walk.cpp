/*
 * Drives the code generation over the global scope, then strips dead label placements from the
 * code held by the operands. The filter follows the tree: scopes pass on their units, an operand
 * cleans its own instruction list and then descends into its operation, and an operation leads
 * back to operands. The scope at hand travels along as the label scope, because a record holds
 * only a label's id.
 */
#include "ir/unit_walk.h"

#include <algorithm>

#include "driver/print_manager.h"
#include "ir/label.h"
#include "ir/operands/operand.h"

namespace tarvix {
namespace halcyra {

void generate_units(const std::shared_ptr<CGlobal_Scope>& global, const UnitGenerator& generate,
                    const std::atomic<bool>& abort_flag) {
  if (!global) return;
  for (const SUnit& unit : global->get_units()) {
    if (abort_flag.load()) break;
    // The generator may be empty; the call then only filters.
    if (generate) generate(unit);
  }
  label_filter::filter_scope(global);
}

void drop_unused_labels(InstrList& code, const std::shared_ptr<CScope>& label_scope) {
  for (SInstr& record : code) {
    if (record.code != instr::INSTR_LABEL || !label_scope) continue;
    auto label = label_scope->find_label_by_id(record.operand);
    // Records are only marked here and erased together below, which keeps the loop's iteration
    // valid. An id that finds no label leaves its record in place.
    if (label && label->GetUseCount() == 0 && label->get_name().empty()) record.code = 0;
  }
  code.erase(std::remove_if(code.begin(), code.end(),
                            [](const SInstr& record) { return record.code == 0; }),
             code.end());
}

namespace label_filter {

void filter_scope(const std::shared_ptr<CScope>& scope) {
  if (!scope || !scope->is_active()) return;
  for (const SUnit& unit : scope->get_units()) {
    switch (unit.kind) {
      case kOperandUnit:
        filter_operand(scope, unit.operand);
        break;
      case kOperationUnit:
        filter_operation(scope, unit.operation);
        break;
      case kScopeUnit:
        filter_scope(unit.scope);
        break;
      case kFunctionUnit:
        filter_function(unit.scope);
        break;
      default:
        break;
    }
  }
}

void filter_operand(const std::shared_ptr<CScope>& label_scope, const OperandPtr& operand) {
  if (!operand) return;
  operand->visit_code([&label_scope](InstrList& code) { drop_unused_labels(code, label_scope); });
  // No set of visited operations is needed: filtering the same code again in the same scope
  // removes nothing more.
  if (operand->get_kind() == kCodeOperand) filter_operation(label_scope, operand->get_operation());
}

void filter_operation(const std::shared_ptr<CScope>& label_scope, const OperationPtr& operation) {
  if (!operation) return;
  for (const OperandPtr& operand : operation->get_operands()) filter_operand(label_scope, operand);
}

void filter_function(const std::shared_ptr<CScope>& function) {
  if (!function) {
    report_internal_error("", "NULL function in label_filter");
    return;
  }
  filter_scope(function);
}

}  // namespace label_filter

}  // namespace halcyra
}  // namespace tarvix
