/*
 * Generates code for the value operators ~, ! and unary minus through one shared template,
 * GenerateOneOperand. It generates the operand first, then takes one of three routes: fold a
 * constant, rebuild the same operation over a converted or loaded operand, or expand an operator
 * function into a fresh temporary. Failure on a route comes back as a null operand, and callers
 * must test for it. On success the operation has been given the operands that carry its code, and
 * the returned operand stands for the result. install_unary_generators ties the three entry points
 * to their operation classes.
 */
#include "codegen/operations/unary.h"

#include <cmath>
#include <type_traits>

#include "codegen/lowering/operator_expansion.h"
#include "driver/print_manager.h"
#include "driver/settings.h"
#include "ir/call_resolution.h"
#include "ir/inline_support.h"
#include "ir/operand_checks.h"
#include "ir/operands/operand_factory.h"
#include "ir/operands/operand_types.h"
#include "ir/operations/fold.h"
#include "ir/operations/operation_family.h"
#include "ir/operations/operation_generators.h"
#include "symbols/function.h"
#include "symbols/variable.h"

namespace tarvix {
namespace halcyra {

namespace {

// The pointer form of boost::get yields null for a double, while the reference form throws if the
// value holds neither alternative. Negative zero compares equal to 0.0 and so counts as zero.
bool IsZero(const const_value& value) {
  if (const int64_t* number = boost::get<int64_t>(&value)) return *number == 0;
  return boost::get<double>(value) == 0.0;  // a NaN is not zero
}

// An untyped operand gives empty text, so the error message can be built without testing for null.
std::string TypeText(const DatatypePtr& type) { return type ? type->get_text(0) : std::string(); }

// The procedure the three generators share; the class decides the folding
// and the operation built again over a loaded object.
template <class Operation>
OperandPtr GenerateOneOperand(IOperation& operation, const IOperation::ContextPtr& context,
                              const IOperation::ScopePtr& scope, bool written,
                              const OperandPtr& expected,
                              OperandPtr (*fold)(const const_value&, const OperandPtr&,
                                                 const IOperation::ScopePtr&, uint32_t,
                                                 uint16_t)) {
  // The reference cast throws std::bad_cast when the operation is not a CUnaryOperation, so
  // generators may be installed for classes derived from it alone.
  auto& unary = dynamic_cast<CUnaryOperation&>(operation);
  OperandPtr operand = unary.GetOperand();
  if (!operand) return nullptr;
  const uint32_t file = operand->get_source_file();
  const uint16_t line = operand->get_source_line();
  if (!operand->generate(context, scope, false, nullptr)) return nullptr;
  if (!CheckIdentifierResolved(operand, scope)) return nullptr;
  WarnUninitialisedUse(operand, scope);

  OperandPtr value = operand->get_value_operand();
  bool is_constant = false;
  // Without a value operand the zero is a mere placeholder: is_constant stays false and the
  // folding below is skipped.
  const_value constant = value ? value->get_const_value(&is_constant) : const_value(int64_t(0));
  if (is_constant) {
    OperandPtr result = fold(constant, value, scope, file, line);
    operation.AddOperand(unary.GetOperand());
    operation.AddOperand(result);
    return result;
  }
  // ~ and - of a truth value work on the int it promotes to: ~(a && b) is
  // -2 when both hold. An object reached through a pointer is loaded.
  OperandPtr over;
  // Logical not is left out because it tests a truth value as it stands; widening it to int first
  // would add code and change nothing in the answer.
  if (!std::is_same<Operation, CLogicalnotOperation>::value)
    over = truth_as_int(operand, context, scope);
  if (!over && value && value->is_indirect()) {
    over = CheckPointerOperand(context, scope, operand);
    if (!over) return nullptr;
  }
  // A bit field is read out of its byte: the operator sees its bits alone.
  if (!over && value && value->get_bitfield_width() != 0) {
    over = LoadIntoTemporary(context, scope, operand, value->get_type());
    if (!over) return nullptr;
  }
  if (over) {
    // The rebuilt operation has the same class, so it applies the same operator to the loaded
    // value. Its code operand takes the type of the inner result, and it alone is added here
    // because over was already made from the operand.
    auto rebuilt = std::make_shared<Operation>(over);
    OperandPtr result = rebuilt->generate(context, scope, written, expected);
    if (!result) return nullptr;
    OperandPtr code = MakeCodeOperandTyped(rebuilt, result->get_type(), file, line);
    operation.AddOperand(code);
    return code;
  }
  return generate_unary_through_function(operation, context, scope);
}

OperandPtr Typed(OperandPtr result, const DatatypePtr& fallback) {
  if (!result->get_type() && fallback) result->set_type(fallback);
  return result;
}

// A constant the source typed is complemented or negated in its promoted
// type and keeps that type: -1u is 65535 and ~0x00FF 0xFF00, unsigned ints.
OperandPtr FoldedValue(const const_value& folded, const OperandPtr& operand,
                       const IOperation::ScopePtr& scope, uint32_t file, uint16_t line) {
  // The type is read only after source_typed_constant returned true, and a double never gets that
  // far because integer is null. For ~0x00FF the complement is -256, which as a 16-bit unsigned
  // int is 65536 - 256 = 65280, or 0xFF00.
  SIntegerType type{};
  const int64_t* integer = boost::get<int64_t>(&folded);
  if (integer && source_typed_constant(operand, scope, &type))
    return make_c_constant(*integer, type, scope, file, line);
  return MakeValueOperand(folded, scope, file, line);
}

OperandPtr FoldComplement(const const_value& value, const OperandPtr& operand,
                          const IOperation::ScopePtr& scope, uint32_t file, uint16_t line) {
  return FoldedValue(fold_bitwisenot(value), operand, scope, file, line);
}

OperandPtr FoldNegation(const const_value& value, const OperandPtr& operand,
                        const IOperation::ScopePtr& scope, uint32_t file, uint16_t line) {
  return FoldedValue(fold_negation(value), operand, scope, file, line);
}

// The operand's own type plays no part: !5 gives 0, !0.0 gives 1, and a NaN gives 0. The result is
// a bool where the scope knows that type, else an int.
OperandPtr FoldLogicalNot(const const_value& value, const OperandPtr&,
                          const IOperation::ScopePtr& scope, uint32_t file, uint16_t line) {
  DatatypePtr truth = FindTypeForName("bool", scope);
  const int64_t result = IsZero(value) ? 1 : 0;
  if (truth) return MakeTypedValueOperand(const_value(result), truth, file, line);
  return MakeIntOperand(result, scope, file, line);
}

}  // namespace

OperandPtr truth_as_int(const OperandPtr& operand, const IOperation::ContextPtr& context,
                        const IOperation::ScopePtr& scope) {
  OperandPtr value = operand ? operand->get_value_operand() : nullptr;
  DatatypePtr type = value ? value_type_of(value->get_type()) : nullptr;
  // The type was already stripped by value_type_of, so a reference to a bool is converted like a
  // bool.
  if (!type || type->is_pointer() || type->get_kind() != kBoolKind) return nullptr;
  bool is_constant = false;
  value->get_const_value(&is_constant);
  // A constant needs no conversion code, since folding works on its number directly.
  if (is_constant) return nullptr;
  DatatypePtr int_type = scope->find_type("int", true);
  if (!int_type) return nullptr;
  const uint32_t file = operand->get_source_file();
  const uint16_t line = operand->get_source_line();
  OperandPtr converted = MakeCodeOperand(std::make_shared<CCastOperation>(operand, int_type), file, line);
  if (!converted->generate(context, scope, false, nullptr)) return nullptr;
  return converted;
}

// The reference comes off before the enumeration is resolved, so a reference to an enumeration
// also ends as an integer type. A null type passes through unchanged.
DatatypePtr value_type_of(DatatypePtr type) {
  if (!type) return type;
  if (type->is_reference() && type->get_pointee_type()) type = type->get_pointee_type();
  return enum_as_integer(type);
}

OperandPtr generate_bitwise_not(IOperation& operation, const IOperation::ContextPtr& context,
                                const IOperation::ScopePtr& scope, bool written,
                                const OperandPtr& expected) {
  return GenerateOneOperand<CBitwisenotOperation>(operation, context, scope, written, expected,
                                                  &FoldComplement);
}

OperandPtr generate_logical_not(IOperation& operation, const IOperation::ContextPtr& context,
                                const IOperation::ScopePtr& scope, bool written,
                                const OperandPtr& expected) {
  return GenerateOneOperand<CLogicalnotOperation>(operation, context, scope, written, expected,
                                                  &FoldLogicalNot);
}

OperandPtr generate_negation(IOperation& operation, const IOperation::ContextPtr& context,
                             const IOperation::ScopePtr& scope, bool written,
                             const OperandPtr& expected) {
  return GenerateOneOperand<CNegationOperation>(operation, context, scope, written, expected,
                                                &FoldNegation);
}

// The operand must be non-null and already generated: GenerateOneOperand sees to both, and neither
// is checked here.
OperandPtr generate_unary_through_function(IOperation& operation,
                                           const IOperation::ContextPtr& context,
                                           const IOperation::ScopePtr& scope) {
  auto& unary = dynamic_cast<CUnaryOperation&>(operation);
  OperandPtr operand = unary.GetOperand();
  const uint32_t file = operand->get_source_file();
  const uint16_t line = operand->get_source_line();
  my_position_iterator at = MakeDeclRecordAt(scope, *operand);
  OperandPtr value = operand->get_value_operand();
  if (!value) value = operand;

  DatatypePtr result_type = operation.get_result_type(scope);
  if (!result_type) return nullptr;
  auto temporary = scope->add_temp_var(SourceRange{at, at}, result_type);
  OperandPtr target = MakeVarOperand(temporary, true, file, line);

  // The result type comes first, and the operand's type follows only when it differs. An int
  // result from an int operand gives {int}; a bool result from an int operand gives {bool, int}.
  std::vector<TemplateArgumentValue> types{value_type_of(target->get_type())};
  DatatypePtr operand_type = value_type_of(value->get_type());
  if (operand_type && !operand_type->is_equal(*boost::get<DatatypePtr>(types[0])))
    types.push_back(operand_type);
  const std::string name = operation.get_name();
  SOperatorFunction found;
  // The target precedes the value, the same order in which the error text below names their types.
  found.arguments = {target, value};
  std::shared_ptr<CFunction> function =
      find_value_operator_function(&found, at, context, name, scope, types, 1);
  if (!function && types.size() == 1) {
    // One more try with the type named for both operands.
    types.push_back(types[0]);
    function = find_value_operator_function(&found, at, context, name, scope, types, 1);
  }
  if (!function) {
    std::string text = "could not find function '" + name + "(" + TypeText(target->get_type()) +
                       ", " + TypeText(value->get_type()) + ")'";
    report_error_at(at, text.c_str());
    return nullptr;
  }
  OperandPtr code = MakeTypedCodeOperand(target->get_type(), file, line);
  if (!expand_operator_function(found, name, code, scope, at, value->get_source_file(),
                                value->get_source_line()))
    return nullptr;
  // The operation is given target and not code, so the expanded body has to be attached to target
  // to be part of the operation.
  AppendOperandCode(*code, target.get());
  // An enclosing unary operation hands its operand to WarnUninitialisedUse, so the temporary is
  // marked once its value has been produced.
  temporary->set_initialised(true);
  // The operand goes in before the target because list_operation walks operands in order, and the
  // body reads what the operand's code computes.
  operation.AddOperand(unary.GetOperand());
  operation.AddOperand(target);
  return target;
}

// Each class must be paired with the generator instantiated for it; a mismatch would rebuild a
// loaded operand under a different operator.
void install_unary_generators() {
  SetOperationGenerator<CBitwisenotOperation>(&generate_bitwise_not);
  SetOperationGenerator<CLogicalnotOperation>(&generate_logical_not);
  SetOperationGenerator<CNegationOperation>(&generate_negation);
}

}  // namespace halcyra
}  // namespace tarvix
