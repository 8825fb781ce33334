/*
 * Generates code for the unary address-of operation and yields a temporary variable that holds the
 * address. An operand that is not already a variable is generated first, and what it resolves to
 * decides the route. An indirect index or member access has its address saved directly, while
 * other objects go through an operator function looked up by name and expanded into the temporary.
 * Failure at any stage returns nullptr, and child operands are added to the operation only once a
 * route has succeeded.
 */
#include "codegen/operations/address_of.h"

#include <string>
#include <utility>
#include <vector>

#include "ir/operand_checks.h"
#include "codegen/lowering/operator_call.h"
#include "codegen/lowering/operator_expansion.h"
#include "codegen/operations/unary.h"
#include "driver/print_manager.h"
#include "driver/settings.h"
#include "ir/operands/resolved_operand.h"
#include "ir/call_resolution.h"
#include "ir/indirect_address.h"
#include "ir/inline_support.h"
#include "ir/operands/operand_factory.h"
#include "ir/operands/operand_kinds.h"
#include "ir/operations/operation_family.h"
#include "ir/operations/operation_generators.h"
#include "symbols/datatype.h"
#include "symbols/function.h"
#include "symbols/scope.h"
#include "symbols/variable.h"

namespace tarvix {
namespace halcyra {

namespace {

// A null type gives empty text, so an error message can still be built.
std::string TextOf(const DatatypePtr& type) { return type ? type->get_text(0) : std::string(); }

bool IsAccess(const OperandPtr& operand) {
  OperationPtr operation = operand->get_operation();
  return operation && (dynamic_cast<CIndexOperation*>(operation.get()) ||
                       dynamic_cast<CMemberOperation*>(operation.get()));
}

}  // namespace

OperandPtr generate_address_of(IOperation& operation, const IOperation::ContextPtr& context,
                               const IOperation::ScopePtr& scope, bool, const OperandPtr&) {
  // The reference cast throws std::bad_cast for an operation that is not a CUnaryOperation.
  auto& address = dynamic_cast<CUnaryOperation&>(operation);
  OperandPtr operand = address.GetOperand();
  if (!operand) return nullptr;
  const uint32_t file = operand->get_source_file();
  const uint16_t line = operand->get_source_line();
  my_position_iterator at = MakeDeclRecordAt(scope, *operand);
  my_position_iterator here = MakeDeclRecord(scope, file, line);
  OperandPtr object = operand;
  if (operand->get_kind() == kVarOperand) AdoptInstanceType(operand, scope);
  if (operand->get_kind() != kVarOperand) {
    const bool access = IsAccess(operand);
    if (!operand->generate(context, scope, access, nullptr)) return nullptr;
    object = Resolved(operand);
    // For something like &a[i], the indirect operand already carries the address, so it is saved
    // as it stands. Falling through to the next branch would copy the element and yield the
    // address of that copy.
    if (access && object->is_indirect()) {
      auto temporary = scope->add_temp_var(SourceRange{at, at}, scope->find_type("unsigned short", true));
      if (!temporary) return nullptr;
      OperandPtr result;
      OperandPtr copy =
          SaveIndirectAddress(temporary, nullptr, context, scope, here, file, line, &result);
      if (!copy) return nullptr;
      // The temporary was declared unsigned short, so result and copy are both retyped from the
      // object.
      result->set_type(object->get_type());
      copy->set_type(result->get_type());
      operation.AddOperand(operand);
      operation.AddOperand(copy);
      return result;
    }
    if (object->is_indirect()) {
      auto temporary = scope->add_temp_var(SourceRange{at, at}, object->get_type());
      if (!temporary) return nullptr;
      auto copy = std::make_shared<CAssignOperation>(MakeVarOperand(temporary, true, file, line),
                                                     address.GetOperand());
      OperandPtr result = copy->generate(context, scope, false, nullptr);
      if (!result) return nullptr;
      // The copy becomes the operand, so the AddOperand call at the end attaches the code that
      // fills the temporary. Without this the address would refer to a temporary that is never
      // assigned.
      address.SetOperand(MakeCodeOperandTyped(copy, result->get_type(), file, line));
      object = result;
    }
    if (object->get_kind() != kVarOperand) {
      if (RefusedQuietly(scope, object)) return nullptr;
      std::string text = "can't apply 'address of' operation to " + object->print(0);
      report_error_at(here, text.c_str());
      return nullptr;
    }
  }
  const DatatypePtr type = object->get_type();
  if (!type) return nullptr;
  if (!type->is_pointer() && RefusedOneBitTarget(type, here)) return nullptr;
  // Whatever is handed the address may write through it (a function that
  // fills the object): a later read is no read of an unset object.
  if (auto variable = std::dynamic_pointer_cast<CVarOperand>(object))
    if (std::shared_ptr<CVar> held = variable->GetVar()) held->set_initialised(true);
  // The pointer type is created in the scope that owns the target type, falling back to the
  // current scope when the type has no parent.
  std::shared_ptr<CScope> owner = type->get_parent() ? type->get_parent() : scope;
  DatatypePtr pointer = owner->create_pointer_type(type, type->is_const(), true);
  auto temporary = scope->add_temp_var(SourceRange{at, at}, pointer);
  if (!temporary) return nullptr;
  OperandPtr result = MakeVarOperand(temporary, true, file, line);
  const std::string name = operation.get_name();
  SOperatorFunction found;
  // Order matters: the destination comes first, then the object whose address is taken.
  found.arguments = {result, object};
  if (!find_operator_function(&found, at, context, name, scope, {value_type_of(type)}, 1)) {
    report_error_at(at, format_missing_function(name, TextOf(pointer), TextOf(type)).c_str());
    return nullptr;
  }
  OperandPtr code = MakeTypedCodeOperand(pointer, file, line);
  if (!expand_operator_function(found, name, code, scope, at, file, line)) return nullptr;
  // Appended after the expansion, so the result operand follows the code that computes it.
  AppendOperandCode(*code, result.get());
  temporary->set_initialised(true);
  // Read again instead of using the local operand, since the copy branch may have replaced it.
  operation.AddOperand(address.GetOperand());
  operation.AddOperand(result);
  return result;
}

void install_address_of_generator() {
  // CAddressOperation has to derive from CUnaryOperation for the cast in the generator to succeed.
  SetOperationGenerator<CAddressOperation>(&generate_address_of);
}

}  // namespace halcyra
}  // namespace tarvix
