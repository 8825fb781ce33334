/*
 * Rewrites the variable ids in generated records so that a variable with an element parent is
 * replaced by that parent. The walk goes down from the global scope through nested scopes and
 * operations to the operands, whose code lists are changed in place of the old ones.
 */
#include "codegen/ghost_pass.h"

#include "driver/print_manager.h"
#include "ir/id_fields.h"

namespace tarvix {
namespace halcyra {

namespace ghost_remap {

void apply(const std::shared_ptr<CGlobal_Scope>& global, const SUnit& unit) {
  switch (unit.kind) {
    case kOperandUnit:
      remap_operand(global, unit.operand);
      break;
    case kOperationUnit:
      remap_operation(global, unit.operation);
      break;
    case kScopeUnit:
      remap_scope(global, unit.scope);
      break;
    case kFunctionUnit:
      if (!unit.scope)
        report_internal_error("", "NULL function in ghost_parser");
      else
        remap_scope(global, unit.scope);
      break;
    default:
      break;
  }
}

void remap_scope(const std::shared_ptr<CGlobal_Scope>& global, const std::shared_ptr<CScope>& scope) {
  if (!scope) return;
  // Nested scopes are entered whether active or not, as no activity check is made here.
  for (const SUnit& unit : scope->get_units()) apply(global, unit);
}

void remap_operation(const std::shared_ptr<CGlobal_Scope>& global, const OperationPtr& operation) {
  if (!operation) return;
  for (const OperandPtr& operand : operation->get_operands()) remap_operand(global, operand);
}

void remap_operand(const std::shared_ptr<CGlobal_Scope>& global, const OperandPtr& operand) {
  if (!operand) return;
  // A code operand wraps an operation of its own, whose operands are remapped before this
  // operand's own records.
  if (operand->get_kind() == kCodeOperand) remap_operation(global, operand->get_operation());
  // This is a copy: the new ids reach the operand only through set_code below.
  InstrList code = operand->get_code();
  if (code.empty()) return;
  // Every variable field: a movff destination names an element as well.
  for (SInstr& record : code)
    ForEachIdField(record, [&](const SIdField& field) {
      if (field.kind != EIdKind::kVariable) return;
      uint32_t holder = global->get_element_parent(*field.id);
      // Zero means no parent, and the id stays. If id 0x12 has parent 0x10, the field becomes
      // 0x10; the parent is not looked up in turn.
      if (holder != 0) *field.id = holder;
    });
  operand->set_code(std::move(code));
}

}  // namespace ghost_remap

void remap_ghosts(const std::shared_ptr<CGlobal_Scope>& global) {
  if (!global) return;
  ghost_remap::remap_scope(global, global);
  for (const SUnit& unit : global->get_global_units()) ghost_remap::apply(global, unit);
}

}  // namespace halcyra
}  // namespace tarvix
