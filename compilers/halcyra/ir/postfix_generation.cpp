// x++ and x-- used as a value: the old value is kept in a temporary, then
// the object is stepped. An object reached through a pointer is loaded
// through that operand, stepped in a copy and stored back; for one wider
// than a byte the indirect address is saved around the load and restored
// before the store.
#include <string>

#include "driver/print_manager.h"
#include "ir/indirect_address.h"
#include "ir/generated_code.h"
#include "ir/operand_checks.h"
#include "ir/operands/operand_classes.h"
#include "ir/operands/operand_factory.h"
#include "ir/operands/operand_kinds.h"
#include "ir/operations/operation_family.h"
#include "symbols/scope.h"
#include "symbols/variable.h"

namespace tarvix {
namespace halcyra {

namespace {

struct SPostFix {
  const std::shared_ptr<CPostFixOperand>& operand;
  const std::shared_ptr<IContext>& context;
  const std::shared_ptr<CScope>& scope;
  uint32_t file;
  uint16_t line;
  InstrList code;

  // Generates the operation and appends its code; its result, or empty.
  OperandPtr Generate(const OperationPtr& operation) {
    OperandPtr result = operation->generate(context, scope, false, nullptr);
    if (!result) return nullptr;
    AppendGeneratedCode(MakeCodeOperandTyped(operation, result->get_type(), file, line), &code);
    return result;
  }
  OperationPtr Step(const OperandPtr& target) const {
    if (operand->direction() == CPostFixOperand::kDecrement)
      return std::make_shared<CDecOperation>(target);
    return std::make_shared<CIncOperation>(target);
  }
};

}  // namespace

bool GeneratePostFix(const std::shared_ptr<CPostFixOperand>& operand,
                     const std::shared_ptr<IContext>& context,
                     const std::shared_ptr<CScope>& scope, bool, const DatatypePtr&) {
  OperandPtr inner = operand->get_operand();
  if (!inner || !scope) return false;
  SPostFix fix{operand, context, scope, operand->get_source_file(), operand->get_source_line(),
               operand->get_code()};
  const uint32_t file = fix.file;
  const uint16_t line = fix.line;
  if (!inner->generate(context, scope, true, nullptr)) return false;
  if (!CheckIdentifierResolved(inner, scope)) return false;
  WarnUninitialisedUse(inner, scope);
  const my_position_iterator at = MakeDeclRecordAt(scope, *operand);
  OperandPtr value = inner->get_value_operand();
  if (!value) value = inner;
  const DatatypePtr type = value->get_type();
  if (!type) return false;

  // A bit field, also one reached through a pointer, is read and stepped
  // within its own bits (the step's lowering merges them back), never as
  // the whole byte that holds it.
  if (!value->is_indirect() || value->get_bitfield_width() != 0) {
    auto old = scope->add_temp_var(SourceRange{at, at}, type);
    if (!old) return false;
    if (!fix.Generate(std::make_shared<CAssignOperation>(
            MakeVarOperand(old, true, inner->get_source_file(), inner->get_source_line()), inner)))
      return false;
    old->set_initialised(true);
    operand->SetResult(MakeVarOperand(old, false, file, line));
    if (!fix.Generate(fix.Step(value))) return false;
    operand->set_code(std::move(fix.code));
    operand->set_type(type);
    return true;
  }

  AppendGeneratedCode(inner, &fix.code);
  const DatatypePtr element = type->get_pointee_type();
  if (!element) return false;
  std::shared_ptr<CVar> saved;
  if (element->get_size() > 8) {
    saved = scope->add_temp_var(SourceRange{at, at}, scope->find_type("unsigned short", true));
    if (!saved) return false;
    OperandPtr save = SaveIndirectAddress(saved, nullptr, context, scope, at, file, line);
    if (!save) return false;
    AppendGeneratedCode(save, &fix.code);
    saved->set_initialised(true);
  }
  auto old = scope->add_temp_var(SourceRange{at, at}, element);
  if (!old) return false;
  OperandPtr old_value = MakeVarOperand(old, true, file, line);
  operand->SetResult(old_value);
  if (!fix.Generate(std::make_shared<CDerefFromOperation>(
          old_value, value)))
    return false;
  old->set_initialised(true);
  auto stepped = scope->add_temp_var(SourceRange{at, at}, element);
  if (!stepped) return false;
  auto copy = std::make_shared<CAssignOperation>(MakeVarOperand(stepped, true, file, line),
                                                 MakeVarOperand(old, false, file, line));
  OperandPtr copied = copy->generate(context, scope, false, nullptr);
  if (!copied) return false;
  stepped->set_initialised(true);
  if (!fix.Generate(fix.Step(MakeCodeOperandTyped(copy, copied->get_type(), file, line))))
    return false;
  if (saved) {
    OperandPtr restore =
        PointIndirectAddress(saved, boost::none, nullptr, context, scope, at, file, line);
    if (!restore) return false;
    AppendGeneratedCode(restore, &fix.code);
  }
  if (!fix.Generate(
          std::make_shared<CDerefToOperation>(value, MakeVarOperand(stepped, false, file, line))))
    return false;
  operand->set_code(std::move(fix.code));
  operand->set_type(element);
  return true;
}

}  // namespace halcyra
}  // namespace tarvix
