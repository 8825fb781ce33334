/*
 * Turns *p, a read through a pointer into a variable and a store through a pointer into code by
 * finding and expanding an operator* function. The generators first generate their operands,
 * resolve and check them, then look the function up by the arguments and types at hand, expand it
 * into a result operand and add the operands to the operation in the order their code has to run.
 * Reads and stores share one indirect address with the code of their own operands, so the place of
 * its load matters. Aggregates leave this path for CopyAggregate, and a floating constant becomes
 * a nested integer store.
 */
#include "codegen/operations/dereference.h"

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "codegen/lowering/operator_call.h"
#include "codegen/lowering/operator_expansion.h"
#include "codegen/operations/aggregate_copy.h"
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
#include "symbols/datatype.h"
#include "symbols/function.h"
#include "symbols/scope.h"
#include "symbols/variable.h"

namespace tarvix {
namespace halcyra {

namespace {

const char kName[] = "operator*";

// A missing type gives empty text, so an error message can be built for an operand that has no
// type.
std::string TextOf(const DatatypePtr& type) { return type ? type->get_text(0) : std::string(); }

// An operand without a type counts as no pointer, so after this check callers can use the type
// without a null test.
bool IsPointer(const OperandPtr& operand) {
  return operand->get_type() && operand->get_type()->is_pointer();
}

// The pointer checks every access makes; false after the report.
bool CheckPointer(const OperandPtr& pointer, const IOperation::ScopePtr& scope,
                  const my_position_iterator& at) {
  // The rom test comes first so that a rom operand gets its own message whether or not its type is
  // a pointer.
  if (IsRomOperand(pointer)) {
    std::string text = "can't apply 'de-reference' operation to rom pointer " + pointer->print(0);
    report_error_at(at, text.c_str());
    return false;
  }
  if (!IsPointer(pointer)) {
    std::string text = "can't apply 'de-reference' operation to non pointer " + pointer->print(0);
    report_error_at(at, text.c_str());
    return false;
  }
  return true;
}

// Expands the function into the result's code; false after the report.
bool Expand(SOperatorFunction& found, const OperandPtr& result, const IOperation::ScopePtr& scope,
            const my_position_iterator& at, uint32_t file, uint16_t line) {
  // The expansion goes into a separate code operand and is appended to the result only on success,
  // so a failed expansion leaves no partial code in the result.
  OperandPtr code = MakeTypedCodeOperand(result->get_type(), file, line);
  if (!expand_operator_function(found, kName, code, scope, at, file, line)) return false;
  AppendOperandCode(*code, result.get());
  return true;
}

// In the calls below, mode 1 goes with a list that holds just the pointee type, and mode 0 with a
// list of two entries.
std::shared_ptr<CFunction> Find(SOperatorFunction* found, const my_position_iterator& at,
                                const IOperation::ContextPtr& context,
                                const IOperation::ScopePtr& scope,
                                const std::vector<TemplateArgumentValue>& types, int mode) {
  return find_operator_function(found, at, context, kName, scope, types, mode);
}

// A pointer that is not the object of a *p already becomes the indirect
// address: the code operand of that load, empty when none is needed, or
// false.
bool PointIndirect(const OperandPtr& pointer, const IOperation::ContextPtr& context,
              const IOperation::ScopePtr& scope, const my_position_iterator& at,
              OperandPtr* load) {
  // Leaves *load untouched, so the caller must start with a null operand and test it before adding
  // it.
  if (pointer->is_indirect()) return true;
  auto variable = std::dynamic_pointer_cast<CVarOperand>(pointer);
  if (!variable) {
    report_internal_error_at(at, "pointer is not a variable");
    return false;
  }
  *load = PointIndirectAddress(variable->GetVar(), variable->get_offset(), nullptr, context, scope,
                               at, pointer->get_source_file(), pointer->get_source_line());
  // A null load from PointIndirectAddress is a failure here, unlike the null load of a pointer
  // that is already indirect.
  return *load != nullptr;
}

OperandPtr GenerateDeref(IOperation& operation, const IOperation::ContextPtr& context,
                         const IOperation::ScopePtr& scope, bool written, const OperandPtr&) {
  auto& deref = dynamic_cast<CUnaryOperation&>(operation);
  OperandPtr operand = deref.GetOperand();
  if (!operand || !operand->generate(context, scope, false, nullptr)) return nullptr;
  OperandPtr pointer = Resolved(operand);
  if (!CheckIdentifierResolved(operand, scope)) return nullptr;
  WarnUninitialisedUse(operand, scope);
  my_position_iterator at = MakeDeclRecordAt(scope, *pointer);
  const uint32_t file = operation.get_source_file();
  const uint16_t line = operation.get_source_line();
  if (IsRomOperand(pointer)) {
    std::string text = "can't apply 'de-reference' operation to rom pointer " + pointer->print(0);
    report_error_at(at, text.c_str());
    return nullptr;
  }
  // Unlike CheckPointer, this reports a non-pointer at the position of the operation, not at that
  // of the pointer.
  if (!IsPointer(pointer)) {
    std::string text = "can't apply 'de-reference' operation to non pointer " + pointer->print(0);
    report_error_at(MakeDeclRecord(scope, file, line), text.c_str());
    return nullptr;
  }
  // Has to follow the pointer check, since it asks the type for its pointee.
  if (RefusedOneBitTarget(pointer->get_type()->get_pointee_type(), MakeDeclRecord(scope, file, line)))
    return nullptr;
  if (pointer->get_kind() != kVarOperand) {
    // The value of an expression, or a pointer reached through a pointer:
    // copied into a variable first.
    DatatypePtr type = pointer->get_type();
    // An indirect operand carries the type of the pointer to its object, not the object's own
    // type. With q an int**, the operand *q has type int** and the temporary has to be an int*.
    if (pointer->is_indirect()) type = type->get_pointee_type();
    auto temporary = scope->add_temp_var(SourceRange{at, at}, type);
    if (!temporary) return nullptr;
    auto copy = std::make_shared<CAssignOperation>(MakeVarOperand(temporary, true, file, line),
                                                   operand);
    OperandPtr copied = copy->generate(context, scope, false, nullptr);
    if (!copied) return nullptr;
    // The copy's code must stay with the operation: this operand wraps it, replaces the unary
    // operand and is added ahead of the result below, while the lookup works on the copied
    // variable.
    operand = MakeCodeOperandTyped(copy, copied->get_type(), file, line);
    deref.SetOperand(operand);
    pointer = copied;
  }
  SOperatorFunction found;
  found.arguments = {pointer};
  const std::vector<TemplateArgumentValue> types{pointer->get_type()->get_pointee_type()};
  if (!Find(&found, at, context, scope, types, 1)) {
    report_error_at(at, format_missing_function(kName, TextOf(pointer->get_type())).c_str());
    return nullptr;
  }
  // The result has the pointer's type, not the pointee's: for an int* p, *p is an indirect operand
  // of type int*. Code that wants the type of the value takes the pointee, as the temporary above
  // does.
  OperandPtr result = MakeIndirectOperand(pointer->get_type(), written, file, line);
  if (!Expand(found, result, scope, at, file, line)) return nullptr;
  operation.AddOperand(operand);
  operation.AddOperand(result);
  return result;
}

OperandPtr GenerateDerefFrom(IOperation& operation, const IOperation::ContextPtr& context,
                             const IOperation::ScopePtr& scope, bool, const OperandPtr&) {
  auto& read = dynamic_cast<CBinaryLValueOperation&>(operation);
  // Here the pointer is the right operand and the receiving variable the left one; GenerateDerefTo
  // has the pointer on the left.
  OperandPtr source = read.GetRight(), target = read.GetLeft();
  if (!source || !target) return nullptr;
  if (!source->generate(context, scope, false, nullptr)) return nullptr;
  if (!target->generate(context, scope, false, nullptr)) return nullptr;
  OperandPtr pointer = Resolved(source), variable = Resolved(target);
  if (!CheckIdentifierResolved(pointer, scope) || !CheckIdentifierResolved(variable, scope))
    return nullptr;
  // Only the pointer is tested for uninitialised use, because the target is about to be written.
  WarnUninitialisedUse(pointer, scope);
  my_position_iterator at = MakeDeclRecordAt(scope, *pointer);
  const uint32_t file = pointer->get_source_file();
  const uint16_t line = pointer->get_source_line();
  if (!CheckPointer(pointer, scope, at)) return nullptr;
  auto target_variable = std::dynamic_pointer_cast<CVarOperand>(variable);
  if (!target_variable) {
    report_internal_error_at(at, "operation target is not a variable");
    return nullptr;
  }
  OperandPtr load;
  if (!PointIndirect(pointer, context, scope, at, &load)) return nullptr;
  // Holds for both kinds of pointer: a plain int* p and an indirect operand for an int object both
  // have type int*, so the element is int.
  const DatatypePtr element = pointer->get_type()->get_pointee_type();
  const OperandPtr object = MakeIndirectOperand(pointer->get_type(), false, file, line);
  // Tested before the lookup, so an aggregate needs no operator* function. The operands are added
  // first, as CopyAggregate's code relies on the indirect address being set.
  if (IsAggregateCopy(variable, object)) {
    operation.AddOperand(source);
    if (load) operation.AddOperand(load);
    operation.AddOperand(target);
    return CopyAggregate(operation, variable, object, context, scope);
  }
  SOperatorFunction found;
  found.arguments = {variable, pointer};
  std::vector<TemplateArgumentValue> types{element};
  if (!Find(&found, at, context, scope, types, 1)) {
    const DatatypePtr own = value_type_of(variable->get_type());
    if (own && !own->is_equal(*element)) {
      // The second lookup names both types, destination first. Reading through a char* into an int
      // variable tries {char} and then {int, char}. It is skipped when the two types are equal, as
      // it would add nothing new.
      types.insert(types.begin(), own);
      Find(&found, at, context, scope, types, 0);
    }
  }
  // Tests the function itself because the result of the second lookup is not kept.
  if (!found.function) {
    report_error_at(at, format_missing_function(kName, TextOf(variable->get_type()),
                                                TextOf(pointer->get_type()))
                            .c_str());
    return nullptr;
  }
  // A fresh operand over the same variable and offset receives the expansion, so the target
  // operand keeps only its own code and a read into part of a variable stays at that part.
  OperandPtr result = MakeVarOperandTyped(target_variable->GetVar(), variable->get_type(), false,
                                          file, line, variable->get_offset());
  if (!Expand(found, result, scope, at, file, line)) return nullptr;
  operation.AddOperand(source);
  if (load) operation.AddOperand(load);
  operation.AddOperand(target);
  operation.AddOperand(result);
  // Set only once the expansion has succeeded; the error returns above leave the flag as it was.
  target_variable->GetVar()->set_initialised(true);
  return result;
}

OperandPtr GenerateDerefTo(IOperation& operation, const IOperation::ContextPtr& context,
                           const IOperation::ScopePtr& scope, bool, const OperandPtr&) {
  auto& store = dynamic_cast<CBinaryLValueOperation&>(operation);
  OperandPtr value = store.GetRight(), target = store.GetLeft();
  if (!value || !target) return nullptr;
  if (!value->generate(context, scope, false, nullptr)) return nullptr;
  if (!target->generate(context, scope, false, nullptr)) return nullptr;
  OperandPtr source = Resolved(value), pointer = Resolved(target);
  if (!CheckIdentifierResolved(source, scope) || !CheckIdentifierResolved(pointer, scope))
    return nullptr;
  WarnUninitialisedUse(source, scope);
  my_position_iterator at = MakeDeclRecordAt(scope, *pointer);
  const uint32_t file = pointer->get_source_file();
  const uint16_t line = pointer->get_source_line();
  if (!CheckPointer(pointer, scope, at)) return nullptr;
  // A value computed through a loaded pointer, -(*q) or ~(*q), stands for
  // the operation built again over the load, whose own value is the
  // variable that holds the result.
  while (source->get_kind() == kCodeOperand && Resolved(source) != source) source = Resolved(source);
  // A narrowing cast over it, (unsigned char)-(*q), keeps its width: the
  // variable is read as the cast's type.
  {
    // Applies only when the cast is narrower. If ~(*q) is held in a 16-bit variable and cast to
    // unsigned char, wanted is 8 and held is 16, so the source becomes an unsigned char operand at
    // the same variable and offset. Indirect sources are left out because their type describes the
    // pointer, not the value.
    const DatatypePtr wanted = value->get_type(), held = source->get_type();
    auto variable = std::dynamic_pointer_cast<CVarOperand>(source);
    if (variable && value->get_kind() == kCodeOperand && wanted && held && !wanted->is_pointer() &&
        !held->is_pointer() && !source->is_indirect() && wanted->get_size() < held->get_size())
      source = MakeVarOperandTyped(variable->GetVar(), wanted, false, source->get_source_file(),
                                   source->get_source_line(), variable->get_offset());
  }
  if (source->get_kind() != kVarOperand && source->get_kind() != kNumOperand) {
    report_internal_error_at(at, "operation source is neither a variable nor a number");
    return nullptr;
  }
  bool is_constant = false;
  const_value constant = source->get_const_value(&is_constant);
  const DatatypePtr element = pointer->get_type()->get_pointee_type();
  if (is_constant && element && element->get_kind() == kFloatingKind) {
    // A floating constant is stored as its single-precision bits.
    if (!target->is_indirect() && !pointer->is_indirect()) {
      // The nested store below is built over an indirect operand and so loads no address itself;
      // the target's code must already have set it.
      report_internal_error_at(at, "l-value is not indirect");
      return nullptr;
    }
    const double* real = boost::get<double>(&constant);
    // An integer constant is converted to floating first: storing 1 gives 1.0f, whose bits are
    // 0x3F800000, and not the integer 1.
    const float single = float(real ? *real : double(boost::get<int64_t>(constant)));
    int32_t bits = 0;
    std::memcpy(&bits, &single, sizeof bits);
    DatatypePtr word = scope->find_type("unsigned long", true);
    DatatypePtr word_pointer = scope->create_pointer_type(word, false, true);
    // Generating this comes back to GenerateDerefTo, but with unsigned long as the element it
    // passes the floating branch by, so the recursion ends after one level.
    auto nested = std::make_shared<CDerefToOperation>(
        MakeIndirectOperand(word_pointer, true, file, line),
        MakeNumOperand(int64_t(bits), scope->find_type("signed long", true),
                       source->get_source_file(), source->get_source_line()));
    OperandPtr stored = nested->generate(context, scope, false, nullptr);
    if (!stored) return nullptr;
    OperandPtr result = MakeCodeOperandTyped(nested, pointer->get_type(), file, line);
    operation.AddOperand(value);
    operation.AddOperand(target);
    operation.AddOperand(result);
    return result;
  }
  OperandPtr load;
  if (!PointIndirect(pointer, context, scope, at, &load)) return nullptr;
  const OperandPtr object = MakeIndirectOperand(pointer->get_type(), true, file, line);
  // The destination comes first in this test, so the order is the reverse of the operands' roles
  // in GenerateDerefFrom's call only in which side is indirect.
  if (IsAggregateCopy(object, source)) {
    operation.AddOperand(value);
    operation.AddOperand(target);
    if (load) operation.AddOperand(load);
    return CopyAggregate(operation, object, source, context, scope);
  }
  SOperatorFunction found;
  found.arguments = {pointer};
  std::vector<TemplateArgumentValue> types{element};
  std::string missing;
  if (is_constant) {
    // A constant is passed as a template argument, not as a function argument: storing 5 through a
    // char* looks up {char, 5} with the pointer as sole argument.
    types.push_back(constant);
    Find(&found, at, context, scope, types, 0);
    missing = format_missing_function(kName, TextOf(pointer->get_type()));
  } else {
    found.arguments.push_back(source);
    if (!Find(&found, at, context, scope, types, 1)) {
      const DatatypePtr own = value_type_of(source->get_type());
      if (own && !own->is_equal(*element)) {
        // The destination type again stands first: storing an int through a char* tries {char} and
        // then {char, int}.
        types.push_back(own);
        Find(&found, at, context, scope, types, 0);
      }
    }
    missing = format_missing_function(kName, TextOf(pointer->get_type()),
                                      TextOf(source->get_type()));
  }
  if (!found.function) {
    // The developer setting selects the message with the operand types; otherwise a general one is
    // reported. Both end the generation.
    if (settings().developer) {
      report_error_at(at, missing.c_str());
    } else {
      std::string text = std::string("failed to generate code for ") + kName;
      report_error_at(at, text.c_str());
    }
    return nullptr;
  }
  OperandPtr result = MakeTypedCodeOperand(element, file, line);
  if (!Expand(found, result, scope, at, file, line)) return nullptr;
  // The value's code goes before the target's and the load comes last. A value such as -(*q) uses
  // the indirect address too, and if it ran later the store would go to q's object.
  operation.AddOperand(value);
  operation.AddOperand(target);
  if (load) operation.AddOperand(load);
  operation.AddOperand(result);
  return result;
}

}  // namespace

// The store generator is also reached from inside: the floating branch of GenerateDerefTo and
// generate_inc_dec both build a CDerefToOperation and generate it at once.
void install_dereference_generators() {
  SetOperationGenerator<CDerefOperation>(&GenerateDeref);
  SetOperationGenerator<CDerefFromOperation>(&GenerateDerefFrom);
  SetOperationGenerator<CDerefToOperation>(&GenerateDerefTo);
}

}  // namespace halcyra
}  // namespace tarvix
