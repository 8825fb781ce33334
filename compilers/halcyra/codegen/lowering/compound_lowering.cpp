/*
 * Turns a compound assignment such as x += y into code. The generator registered for the
 * operation's class generates both operands, checks them, swaps bits and bit fields for
 * temporaries, then picks a path by which side is indirect. Direct operands go to the inline
 * operator function; indirect ones are read into temporaries and the operation is rebuilt as a
 * nested one of the same class, which comes back through the same generator. The pieces are
 * appended to the operation's operand list, so the order of the AddOperand calls matters. A null
 * result means failure and is passed up.
 */
#include "codegen/lowering/compound_lowering.h"

#include <string>

#include "codegen/lowering/operator_call.h"
#include "driver/print_manager.h"
#include "ir/operands/resolved_operand.h"
#include "ir/bit_lowering.h"
#include "ir/indirect_address.h"
#include "ir/operand_checks.h"
#include "ir/operand_pairs.h"
#include "ir/operands/operand_factory.h"
#include "ir/operands/operand_kinds.h"
#include "ir/operations/operation_family.h"
#include "ir/operations/operation_generators.h"
#include "symbols/datatype.h"
#include "symbols/scope.h"
#include "symbols/variable.h"

namespace tarvix {
namespace halcyra {

namespace {

std::string TextOf(const DatatypePtr& type) { return type ? type->get_text(0) : std::string(); }

// Generates a nested operation; the code operand over it, or empty.
OperandPtr Nested(const OperationPtr& nested, const IOperation::ContextPtr& context,
                  const IOperation::ScopePtr& scope, bool written, const OperandPtr& expected,
                  uint32_t file, uint16_t line) {
  // The operation has to be generated before it is wrapped, because the wrapper takes its type
  // from the result.
  OperandPtr result = nested->generate(context, scope, written, expected);
  if (!result) return nullptr;
  return MakeCodeOperandTyped(nested, result->get_type(), file, line);
}

// A temporary of the type one pointer level below the operand's.
std::shared_ptr<CVar> PointeeTemporary(const OperandPtr& operand, const my_position_iterator& at,
                                       const IOperation::ScopePtr& scope) {
  DatatypePtr type = Resolved(operand)->get_type();
  if (!type) return nullptr;
  // The level is popped from a clone, so the operand keeps its own pointer type. A type with no
  // level to pop gives no temporary, and callers treat that as failure.
  DatatypePtr copy = type->clone(nullptr);
  if (!copy || !copy->pop_pointer_level()) return nullptr;
  copy = scope->add_type(copy);
  return scope->add_temp_var(SourceRange{at, at}, copy);
}

OperandPtr Over(const std::shared_ptr<CVar>& variable, const DatatypePtr& type, bool written,
                uint32_t file, uint16_t line) {
  return MakeVarOperandTyped(variable, type, written, file, line);
}

// Operands are generated left first, then right, because the type of the target is what the right
// side is generated towards. Errors found on the way are reported at the left operand's position.
template <class Operation>
OperandPtr LowerCompound(IOperation& operation, const IOperation::ContextPtr& context,
                         const IOperation::ScopePtr& scope, bool written,
                         const OperandPtr& expected) {
  auto& compound = dynamic_cast<CBinaryLValueOperation&>(operation);
  OperandPtr right = compound.GetRight(), left = compound.GetLeft();
  if (!left || !right) return nullptr;
  const uint32_t file = left->get_source_file();
  const uint16_t line = left->get_source_line();
  // A postfix result such as x++ is turned away before anything is generated, so no code for the
  // step is left behind.
  if (left->get_kind() == kPostFixOperand) {
    report_error_at(MakeDeclRecordAt(scope, *left), "left operand must be l-value");
    return nullptr;
  }
  if (!left->generate(context, scope, true, nullptr)) return nullptr;
  OperandPtr target = Resolved(left);
  if (!target || !target->get_type()) return nullptr;
  DatatypePtr value_type = target->get_type();
  // For an indirect target the operand's type is the pointer; the right side has to suit the value
  // behind it. With an int pointer as target, the right operand is generated for int.
  if (target->is_indirect()) value_type = value_type->get_pointee_type();
  if (!right->generate(context, scope, false, value_type)) return nullptr;
  if (!CheckIdentifierResolved(right, scope) || !CheckIdentifierResolved(left, scope))
    return nullptr;
  // A constant (5 += x, an enumerator, a sizeof) names no object to write.
  if (target->get_kind() == kNumOperand) {
    report_error_at(MakeDeclRecordAt(scope, *left), "left operand must be l-value");
    return nullptr;
  }
  WarnUninitialisedUse(right, scope);
  CheckWritableOperand(left, scope);

  // Bits and bit fields: a value read first, a target computed in a
  // temporary that the guards merge back on every way out.
  if (OperandPtr bit = GenBitRValue(&operation, right, scope)) {
    // The old right operand goes into the list before it is replaced, so what it generated is kept
    // ahead of the extracted bit.
    operation.AddOperand(right);
    right = bit;
    compound.SetRight(right);
  }
  SBitfieldStore bit_store(&operation, scope);
  if (OperandPtr bit = GenBitLValue(bit_store, left, scope)) {
    // The operation combines with the old value, so the current bit is loaded into the temporary
    // first. From here on left is that load, and the rest of the function works on the temporary
    // instead of the bit.
    OperandPtr load = Nested(std::make_shared<CAssignOperation>(bit, left), context, scope, false,
                             nullptr, file, line);
    if (!load) return nullptr;
    left = load;
    compound.SetLeft(left);
  }
  if (OperandPtr field = GenBitfieldRValue(&operation, right, scope)) {
    operation.AddOperand(right);
    right = field;
    compound.SetRight(right);
  }
  // Declared at function level like bit_store, so that it ends only after the operands below have
  // been added. The two are destroyed in reverse order, this one first.
  SBitfieldStore field_store(&operation, scope);
  if (OperandPtr field = GenBitfieldLValue(field_store, left, scope)) {
    OperandPtr load = Nested(std::make_shared<CAssignOperation>(field, left), context, scope,
                             false, nullptr, file, line);
    if (!load) return nullptr;
    left = load;
    compound.SetLeft(left);
  }

  // Only a neutral right operand makes the operation its target.
  const std::string name = operation.get_name();
  // Drops the eight letters of "operator", so "operator+=" looks up the rules for "+=". The name
  // must start with that word.
  const SPairRules rules = pair_rules(name.substr(std::string("operator").size()));
  // For x += 0 the rule hands back left itself, and no operator function is looked up. The right
  // operand is still listed, ahead of the target.
  if (rules.simplify && rules.simplify(scope, left, right) == left) {
    operation.AddOperand(right);
    operation.AddOperand(left);
    return left;
  }

  OperandPtr source_value = Resolved(right), target_value = Resolved(left);
  auto source_enum = source_value->get_type() ? source_value->get_type()->as_enum() : nullptr;
  auto target_enum = target_value->get_type() ? target_value->get_type()->as_enum() : nullptr;
  // A pointer to an enum steps as any pointer ("p += 1").
  if (target_enum && target_value->get_type()->is_pointer()) target_enum = source_enum = nullptr;
  // Only a value of the same enum may be combined into an enum. The mismatch is reported but
  // lowering goes on, and the text is built here because the types are replaced by their base
  // types just below.
  if (target_enum && !(source_enum && source_enum->is_same_enum(*target_enum))) {
    std::string text = "can't convert '" + TextOf(source_value->get_type()) + "' into '" +
                       TextOf(target_value->get_type()) + "'";
    report_error_at(MakeDeclRecordAt(scope, *left), text.c_str());
  }
  // Past this point enums are handled as their base type, for instance unsigned char, so the
  // operator function is chosen by that type. The change is made on the resolved operands
  // themselves.
  if (target_enum && target_enum->get_base_type())
    target_value->set_type(target_enum->get_base_type());
  if (source_enum && source_enum->get_base_type())
    source_value->set_type(source_enum->get_base_type());

  bool source_indirect = source_value->is_indirect();
  const bool target_indirect = target_value->is_indirect();
  my_position_iterator at = MakeDeclRecordAt(scope, *left);
  if (source_indirect && target_indirect) {
    // The right value is read first; the target's address is then made
    // once and kept while the value is combined, as for any other right
    // operand: its code (an index scaled by a multiplication loop, a step)
    // must not run, nor its labels appear, twice.
    auto right_temporary = PointeeTemporary(right, at, scope);
    if (!right_temporary) return nullptr;
    OperandPtr read_right = Nested(
        std::make_shared<CDerefFromOperation>(
            Over(right_temporary, right_temporary->get_type(), true, right->get_source_file(),
                 right->get_source_line()),
            right),
        context, scope, false, nullptr, right->get_source_file(), right->get_source_line());
    if (!read_right) return nullptr;
    operation.AddOperand(read_right);
    right = Over(right_temporary, right_temporary->get_type(), false, right->get_source_file(),
                 right->get_source_line());
    // The right side is now a plain variable, so the next branch is skipped and the work continues
    // in the one for an indirect target.
    source_indirect = false;
  }
  if (source_indirect) {
    auto temporary = PointeeTemporary(right, at, scope);
    if (!temporary) return nullptr;
    OperandPtr read = Nested(
        std::make_shared<CDerefFromOperation>(
            Over(temporary, temporary->get_type(), true, right->get_source_file(),
                 right->get_source_line()),
            compound.GetRight()),
        context, scope, false, nullptr, file, line);
    if (!read) return nullptr;
    // Same operation class over the value just read: the nested generate enters this function
    // again with a direct right operand. The value of the whole is the result of the rebuilt
    // operation, not the code operand around it.
    auto rebuilt = std::make_shared<Operation>(left, read);
    OperandPtr code = Nested(rebuilt, context, scope, written, expected, file, line);
    if (!code) return nullptr;
    operation.AddOperand(code);
    return rebuilt->GetResult();
  }
  if (target_indirect) {
    // The target is addressed through the indirect address, which the
    // operation on the value may use itself: it is kept in a copy meanwhile.
    const DatatypePtr pointer_type = target_value->get_type();
    auto copy = scope->add_temp_var(SourceRange{at, at}, pointer_type);
    if (!copy) return nullptr;
    OperandPtr save = SaveIndirectAddress(copy, nullptr, context, scope, at, file, line);
    if (!save) return nullptr;
    // The list runs in the order the steps depend on: address the target, save the address, read
    // the value, combine it, restore the address, store. Restoring before the store is essential,
    // since combining may have moved the indirect address elsewhere.
    operation.AddOperand(left);
    operation.AddOperand(save);
    auto value = scope->add_temp_var(SourceRange{at, at}, pointer_type->get_pointee_type());
    if (!value) return nullptr;
    // The value of the expression is the temporary, which still holds what was stored, so a use of
    // the result needs no second read through the pointer.
    OperandPtr result = Over(value, value->get_type(), false, file, line);
    OperandPtr read = Nested(
        std::make_shared<CDerefFromOperation>(Over(value, value->get_type(), true, file, line),
                                              Over(copy, pointer_type, false, file, line)),
        context, scope, false, nullptr, file, line);
    if (!read) return nullptr;
    operation.AddOperand(read);
    OperandPtr rebuilt = Nested(
        std::make_shared<Operation>(Over(value, value->get_type(), true, file, line), right),
        context, scope, false, nullptr, file, line);
    if (!rebuilt) return nullptr;
    operation.AddOperand(rebuilt);
    OperandPtr restore =
        PointIndirectAddress(copy, boost::none, pointer_type, context, scope, at, file, line);
    if (!restore) return nullptr;
    operation.AddOperand(restore);
    OperandPtr store = Nested(
        std::make_shared<CDerefToOperation>(MakeIndirectOperand(pointer_type, true, file, line),
                                            Over(value, value->get_type(), false, file, line)),
        context, scope, written, expected, file, line);
    if (!store) return nullptr;
    operation.AddOperand(store);
    return result;
  }

  // Both sides are direct here, and the operator function writes the target in place. Its result
  // is listed last, after the operands it depends on.
  OperandPtr result = generate_target_operator_call(operation, context, scope);
  if (!result) return nullptr;
  operation.AddOperand(compound.GetRight());
  operation.AddOperand(compound.GetLeft());
  operation.AddOperand(result);
  return result;
}

template <class Operation>
void Install() {
  // The operation class is a template argument so that the generator can build a new operation of
  // exactly the same class when it has to work over temporaries.
  SetOperationGenerator<Operation>(&LowerCompound<Operation>);
}

}  // namespace

void install_compound_lowering() {
  Install<CAssignAddOperation>();
  Install<CAssignSubOperation>();
  Install<CAssignMulOperation>();
  Install<CAssignDivOperation>();
  Install<CAssignRemOperation>();
  Install<CAssignBitwiseandOperation>();
  Install<CAssignBitwiseorOperation>();
  Install<CAssignBitwisexorOperation>();
  Install<CAssignLeftshiftOperation>();
  Install<CAssignRightshiftOperation>();
}

}  // namespace halcyra
}  // namespace tarvix
