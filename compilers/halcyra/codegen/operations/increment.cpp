/*
 * Generates ++x and --x in one function that tells them apart by the operation's name. A bit field
 * is handed to a nested add or subtract assignment; other operands go through a lookup and an
 * expansion that updates the target in place. For an indirect operand the target is a temporary,
 * with a nested read before the update and a nested write after it, and both depend on the
 * indirect address still pointing at the object. The result is the original operand resolved, not
 * the temporary.
 */
#include "codegen/operations/increment.h"

#include <string>
#include <utility>
#include <vector>

#include "codegen/lowering/operator_call.h"
#include "codegen/lowering/operator_expansion.h"
#include "codegen/operations/unary.h"
#include "driver/print_manager.h"
#include "driver/settings.h"
#include "ir/operands/resolved_operand.h"
#include "ir/call_resolution.h"
#include "ir/indirect_address.h"
#include "ir/inline_support.h"
#include "ir/operand_checks.h"
#include "ir/operands/operand_factory.h"
#include "ir/operands/operand_kinds.h"
#include "ir/operations/operation_family.h"
#include "ir/operations/operation_generators.h"
#include "symbols/function.h"
#include "symbols/scope.h"
#include "symbols/variable.h"

namespace tarvix {
namespace halcyra {

namespace {

std::string TextOf(const DatatypePtr& type) { return type ? type->get_text(0) : std::string(); }

// Generates a nested operation; the code operand over it, or empty.
OperandPtr Nested(const OperationPtr& nested, const IOperation::ContextPtr& context,
                  const IOperation::ScopePtr& scope, uint32_t file, uint16_t line) {
  OperandPtr result = nested->generate(context, scope, false, nullptr);
  if (!result) return nullptr;
  return MakeCodeOperandTyped(nested, result->get_type(), file, line);
}

}  // namespace

OperandPtr generate_inc_dec(IOperation& operation, const IOperation::ContextPtr& context,
                            const IOperation::ScopePtr& scope, bool, const OperandPtr&) {
  auto& fix = dynamic_cast<CUnaryOperation&>(operation);
  OperandPtr operand = fix.GetOperand();
  if (!operand) return nullptr;
  my_position_iterator at = MakeDeclRecordAt(scope, *operand);
  const uint32_t file = operand->get_source_file();
  const uint16_t line = operand->get_source_line();
  // The written flag is true because the operand is modified as well as read.
  if (!operand->generate(context, scope, true, nullptr)) return nullptr;
  if (!CheckIdentifierResolved(operand, scope)) return nullptr;
  WarnUninitialisedUse(operand, scope);
  CheckWritableOperand(operand, scope);
  const std::string name = operation.get_name();
  // Either the operand or what it resolves to may carry the width, so both are tested.
  if (operand->get_bitfield_width() != 0 || Resolved(operand)->get_bitfield_width() != 0) {
    // A bit field steps within its own bits: as += 1 or -= 1, whose
    // lowering reads the field out of its byte and merges it back.
    OperandPtr one = MakeIntOperand(1, scope, file, line);
    OperationPtr step;
    if (name == "operator--")
      step = std::make_shared<CAssignSubOperation>(operand, one);
    else
      step = std::make_shared<CAssignAddOperation>(operand, one);
    OperandPtr stepped = Nested(step, context, scope, file, line);
    if (!stepped) return nullptr;
    // The step already contains the operand, so this path returns before the operand would be
    // added a second time.
    operation.AddOperand(stepped);
    return Resolved(operand);
  }
  operation.AddOperand(operand);

  OperandPtr target = Resolved(operand);
  std::shared_ptr<CVar> saved;
  const bool indirect = target->is_indirect();
  if (indirect) {
    const DatatypePtr pointer = target->get_type();
    const DatatypePtr element = pointer ? pointer->get_pointee_type() : nullptr;
    if (!element) return nullptr;
    // Sizes are in bits, so an object of one byte is not saved and any larger one is.
    if (element->get_size() > 8) {
      // The read and the write reach the object through the indirect
      // address, which the update may use itself.
      saved = scope->add_temp_var(SourceRange{at, at}, scope->find_type("unsigned short", true));
      if (!saved) return nullptr;
      OperandPtr save = SaveIndirectAddress(saved, nullptr, context, scope, at, file, line);
      if (!save) return nullptr;
      operation.AddOperand(save);
    }
    auto value = scope->add_temp_var(SourceRange{at, at}, element);
    if (!value) return nullptr;
    OperandPtr loaded = MakeVarOperand(value, true, file, line);
    OperandPtr read = Nested(std::make_shared<CDerefFromOperation>(
                                 loaded, MakeIndirectOperand(pointer, false, file, line)),
                             context, scope, file, line);
    if (!read) return nullptr;
    operation.AddOperand(read);
    // From here on the update works on the temporary as on a plain variable.
    target = loaded;
  }

  const DatatypePtr type = value_type_of(target->get_type());
  if (!type) return nullptr;
  std::string lookup_name = name;
  std::vector<TemplateArgumentValue> types{type};
  int mode = 1;
  if (type->is_pointer()) {
    const DatatypePtr element = type->get_pointee_type();
    // Turns bits into bytes: an unsigned short* has a 16-bit element and steps by 2. Without an
    // element type the step is 0.
    const int64_t step = element ? element->get_size() / 8 : 0;
    // Replacing the last character turns operator++ into operator+= and operator-- into
    // operator-=.
    lookup_name.back() = '=';
    types.push_back(const_value(step));
    mode = 0;
  }
  SOperatorFunction found;
  found.arguments = {target};
  if (!find_value_operator_function(&found, at, context, lookup_name, scope, types, mode)) {
    report_missing_operator_function(
        at, name, format_missing_function(lookup_name, TextOf(target->get_type())));
    return nullptr;
  }
  OperandPtr code = MakeTypedCodeOperand(target->get_type(), file, line);
  if (!expand_operator_function(found, name, code, scope, at, file, line)) return nullptr;
  operation.AddOperand(code);

  // Taken from the operand, not from target, so that the caller gets the object itself and not the
  // temporary.
  OperandPtr updated = Resolved(operand);
  if (indirect) {
    // Each call builds a new load of the saved address and adds it at that point; with nothing
    // saved it succeeds without adding code.
    auto restore = [&]() -> bool {
      if (!saved) return true;
      OperandPtr back =
          PointIndirectAddress(saved, boost::none, nullptr, context, scope, at, file, line);
      if (!back) return false;
      operation.AddOperand(back);
      return true;
    };
    // The update may have moved the indirect address, and the write below goes through an indirect
    // operand, for which GenerateDerefTo adds no load.
    if (!restore()) return nullptr;
    OperandPtr write = Nested(
        std::make_shared<CDerefToOperation>(
            MakeIndirectOperand(updated->get_type(), false, file, line), target),
        context, scope, file, line);
    if (!write) return nullptr;
    operation.AddOperand(write);
    // Restored once more after the write, because the returned operand still reaches its object
    // through the indirect address.
    if (!restore()) return nullptr;
  }
  return updated;
}

void install_inc_dec_generators() {
  SetOperationGenerator<CIncOperation>(&generate_inc_dec);
  SetOperationGenerator<CDecOperation>(&generate_inc_dec);
}

}  // namespace halcyra
}  // namespace tarvix
