#include "codegen/operations/conditional.h"

#include <algorithm>

#include "codegen/operations/unary.h"
#include "driver/print_manager.h"
#include "ir/label.h"
#include "ir/operands/operand_classes.h"
#include "ir/operands/operand_factory.h"
#include "ir/operands/operand_kinds.h"
#include "ir/operations/call_operation.h"
#include "ir/operations/operation_family.h"
#include "ir/operations/operation_generators.h"
#include "ir/operations/statement_operations.h"
#include "symbols/datatype.h"
#include "symbols/function.h"
#include "symbols/scope.h"
#include "symbols/variable.h"

namespace tarvix {
namespace halcyra {

namespace {

// A plain integer type of one of C's widths, which C's conversions type.
bool CInteger(const DatatypePtr& type) {
  if (!type || type->is_pointer() || type->get_kind() != kPlainKind) return false;
  const unsigned bits = type->get_size();
  return bits == 8 || bits == 16 || bits == 32;
}

// C's type of a value of an integer type once promoted: chars become int.
bool Promoted(const DatatypePtr& type, SIntegerType* promoted) {
  if (!CInteger(type)) return false;
  *promoted = {std::max<unsigned>(type->get_size(), 16), type->get_size() < 16 || type->is_signed()};
  return true;
}

// The type a branch's value has: a constant the type the source gave it
// (0UL an unsigned long, 4U an unsigned int, a char cast an int, as C
// promotes it), else int, or long when it needs more than 16 bits, as C
// gives a decimal.
DatatypePtr BranchType(const OperandPtr& operand, const IOperation::ScopePtr& scope) {
  OperandPtr value = operand->get_value_operand();
  if (!value) value = operand;
  bool is_constant = false;
  const const_value constant = value->get_const_value(&is_constant);
  // A constant cast to a pointer ((void *)2) is a pointer of that type,
  // and a function named as a value a pointer to it.
  const DatatypePtr constant_type = value->get_type();
  if (is_constant && constant_type &&
      ((constant_type->is_pointer() && !constant_type->is_reference()) ||
       constant_type->get_kind() == kFPtrKind))
    return value_type_of(constant_type);
  if (is_constant) {
    if (const int64_t* number = boost::get<int64_t>(&constant)) {
      auto literal = std::dynamic_pointer_cast<CNumOperand>(value);
      DatatypePtr source = literal ? literal->get_source_type() : nullptr;
      if (CInteger(source)) return source->get_size() < 16 ? scope->find_type("int", true) : source;
      if (*number >= -32768 && *number <= 32767) return scope->find_type("int", true);
      if (*number >= -2147483648LL && *number <= 2147483647LL) return scope->find_type("long", true);
      return scope->find_type("unsigned long", true);
    }
  }
  // An object reached through a pointer carries the pointer's type, also
  // through the code operand that stands for it (g ? *p : c is a char).
  if (value->is_indirect()) {
    DatatypePtr pointer = value->get_type();
    if (pointer && pointer->is_pointer()) return value_type_of(pointer->get_pointee_type());
  }
  DatatypePtr type = operand->get_type();
  if (!type) type = value->get_type();
  return value_type_of(type);
}

// C's promoted type of a branch that is never generated, where the source
// alone tells it: a typed operand, a cast's target type, the return type
// that every function of a called name shares (an overload chosen by the
// arguments would return it), and the operators over them by C's rules.
bool UngeneratedType(const OperandPtr& operand, const IOperation::ScopePtr& scope,
                     SIntegerType* type, int depth = 0) {
  if (!operand || depth > 16) return false;
  auto promoted = [type](const DatatypePtr& own) { return Promoted(own, type); };
  if (operand->get_kind() == kPostFixOperand) {
    auto postfix = std::dynamic_pointer_cast<CPostFixOperand>(operand);
    return postfix && UngeneratedType(postfix->get_operand(), scope, type, depth + 1);
  }
  const std::shared_ptr<IOperation> operation =
      operand->get_kind() == kCodeOperand ? operand->get_operation() : nullptr;
  if (!operation) return promoted(BranchType(operand, scope));
  const IOperation* op = operation.get();
  auto same = [&](const OperandPtr& inner) { return UngeneratedType(inner, scope, type, depth + 1); };
  auto usual = [&](const OperandPtr& left, const OperandPtr& right) {
    SIntegerType a, b;
    if (!UngeneratedType(left, scope, &a, depth + 1) ||
        !UngeneratedType(right, scope, &b, depth + 1))
      return false;
    *type = usual_type(a, b);
    return true;
  };
  if (auto cast = dynamic_cast<const CCastOperation*>(op))
    return promoted(value_type_of(cast->GetTargetType()));
  if (auto call = dynamic_cast<const CCallOperation*>(op)) {
    if (call->GetCallee() || !call->GetTemplateArguments().empty()) return false;
    DatatypePtr shared;
    for (const FunctionPtr& function : scope->find_functions(call->GetCalleeName(), true)) {
      const DatatypePtr returned = function ? value_type_of(function->get_return_type()) : nullptr;
      if (!CInteger(returned)) return false;
      if (shared && (shared->get_size() != returned->get_size() ||
                     shared->is_signed() != returned->is_signed()))
        return false;
      shared = returned;
    }
    return promoted(shared);
  }
  if (dynamic_cast<const CNegationOperation*>(op) || dynamic_cast<const CBitwisenotOperation*>(op) ||
      dynamic_cast<const CFixOperation*>(op))
    return same(static_cast<const CUnaryOperation*>(op)->GetOperand());
  if (auto binary = dynamic_cast<const CBinaryOperation*>(op)) {
    if (dynamic_cast<const CAddOperation*>(op) || dynamic_cast<const CSubOperation*>(op) ||
        dynamic_cast<const CMulOperation*>(op) || dynamic_cast<const CDivOperation*>(op) ||
        dynamic_cast<const CRemOperation*>(op) || dynamic_cast<const CBitwiseandOperation*>(op) ||
        dynamic_cast<const CBitwiseorOperation*>(op) || dynamic_cast<const CBitwisexorOperation*>(op))
      return usual(binary->GetLeft(), binary->GetRight());
    if (dynamic_cast<const CLeftshiftOperation*>(op) || dynamic_cast<const CRightshiftOperation*>(op))
      return same(binary->GetLeft());
    return false;
  }
  if (auto member = dynamic_cast<const CMemberOperation*>(op)) {
    // A member of a named object: the type its aggregate declares.
    if (member->access_kind() != 0) return false;
    std::shared_ptr<CVar> found = member->FindMember();
    const OperandPtr object = member->GetObject();
    if (!found && object && object->get_type()) {
      const DatatypePtr held = value_type_of(object->get_type());
      std::shared_ptr<CScope> aggregate =
          held && held->get_kind() == kScopeKind ? held->as_scope() : nullptr;
      found = aggregate ? aggregate->find_member(member->GetMemberName()) : nullptr;
    }
    return found && promoted(found->get_type());
  }
  if (auto assignment = dynamic_cast<const CAssignLValueOperation*>(op))
    return same(assignment->GetLeft());
  if (auto ternary = dynamic_cast<const CTernaryOperation*>(op))
    return usual(ternary->GetTrueValue(), ternary->GetFalseValue());
  return false;
}

DatatypePtr UngeneratedBranchType(const OperandPtr& operand, const IOperation::ScopePtr& scope) {
  SIntegerType type;
  if (!UngeneratedType(operand, scope, &type)) return BranchType(operand, scope);
  // By the names C spells: the plain types find_integer_type gives would
  // name other instances of the operator functions.
  const char* name = type.bits == 32 ? (type.is_signed ? "long" : "unsigned long")
                                     : (type.is_signed ? "int" : "unsigned int");
  return scope->find_type(name, true);
}

// The usual arithmetic conversion of the two branch types: a pointer or a
// floating type wins, else the wider, and at equal width the unsigned one.
// A signed and an unsigned char meet in an int, which holds both (-3 and
// 200); two chars of one signedness keep it, as each promotes alike.
DatatypePtr CommonType(const DatatypePtr& first, const DatatypePtr& second,
                       const IOperation::ScopePtr& scope) {
  if (!first || !second) return first ? first : second;
  for (const DatatypePtr& type : {first, second})
    if (type->is_pointer() || type->get_kind() == kFloatingKind) return type;
  if (first->get_size() != second->get_size())
    return first->get_size() > second->get_size() ? first : second;
  if (first->get_kind() == kBoolKind || first->get_kind() == kBitKind) return second;
  if (second->get_kind() == kBoolKind || second->get_kind() == kBitKind) return first;
  if (first->get_size() == 8 && CInteger(first) && CInteger(second) &&
      first->is_signed() != second->is_signed())
    return scope->find_type("int", true);
  return first->is_signed() ? second : first;
}

// Whether a value of `own` type keeps its value in C's `common` type only
// once converted to it: a consumer promotes a char to int alike, but an
// unsigned int would stay 16 bits where the conditional is an unsigned
// long.
bool NeedsConversion(const DatatypePtr& own, const DatatypePtr& common) {
  SIntegerType promoted;
  if (!Promoted(own, &promoted) || !CInteger(common) || common->get_size() < 16) return false;
  return promoted.bits != common->get_size() || promoted.is_signed != common->is_signed();
}

bool Place(IOperation& ternary, const OperationPtr& operation,
           const IOperation::ContextPtr& context, const IOperation::ScopePtr& scope,
           uint32_t file, uint16_t line) {
  OperandPtr code = MakeCodeOperand(operation, file, line);
  ternary.AddOperand(code);
  return code->generate(context, scope, false, nullptr);
}

// branch value into the shared temporary; its code follows the code so far.
bool Store(IOperation& ternary, const std::shared_ptr<CVar>& temporary, const OperandPtr& value,
           const IOperation::ContextPtr& context, const IOperation::ScopePtr& scope,
           uint32_t file, uint16_t line) {
  auto store = std::make_shared<CAssignOperation>(MakeVarOperand(temporary, true, file, line),
                                                  value);
  OperandPtr result = store->generate(context, scope, false, nullptr);
  if (!result) return false;
  ternary.AddOperand(MakeCodeOperandTyped(store, result->get_type(), file, line));
  return true;
}

}  // namespace

OperandPtr generate_ternary(IOperation& operation, const IOperation::ContextPtr& context,
                            const IOperation::ScopePtr& scope, bool written, const OperandPtr&) {
  auto& ternary = dynamic_cast<CTernaryOperation&>(operation);
  const OperandPtr condition = ternary.GetCondition();
  const OperandPtr on_true = ternary.GetTrueValue(), on_false = ternary.GetFalseValue();
  if (!condition || !on_true || !on_false) return nullptr;
  const uint32_t file = condition->get_source_file();
  const uint16_t line = condition->get_source_line();
  const my_position_iterator at = MakeDeclRecord(scope, file, line);
  const SourceRange range{at, at};

  auto labels = std::make_shared<CLabelGroup>();
  auto true_label = scope->add_label(std::make_shared<CLabel>());
  auto false_label = scope->add_label(std::make_shared<CLabel>());
  auto end_label = scope->add_label(std::make_shared<CLabel>());
  labels->SetTrue(true_label);
  labels->SetFalse(false_label);
  labels->SetEnd(end_label);
  auto true_scope = make_type<CScope>(range, "true", scope, kNoContainer);
  true_scope->add_unit(SUnit{kOperandUnit, on_true, nullptr, nullptr, nullptr});
  auto false_scope = make_type<CScope>(range, "false", scope, kNoContainer);
  false_scope->add_unit(SUnit{kOperandUnit, on_false, nullptr, nullptr, nullptr});

  auto branch = std::make_shared<CConditionalOperation>(condition, true_scope, false_scope,
                                                        labels, false);
  OperandPtr tested = branch->generate(context, scope, false, nullptr);
  if (!tested) return nullptr;
  OperandPtr branch_code = MakeCodeOperandTyped(branch, tested->get_type(), file, line);
  ternary.AddOperand(branch_code);

  bool is_constant = false;
  tested->get_const_value(&is_constant);
  if (is_constant) {
    // Decided while compiling: the other branch is never generated.
    OperandPtr chosen = true_scope->is_active()    ? on_true
                        : false_scope->is_active() ? on_false
                                                   : nullptr;
    if (!chosen) {
      report_internal_error_at(at, "ternary didn't evaluate to true or false");
      return nullptr;
    }
    if (!chosen->generate(context, scope, written, nullptr)) return nullptr;
    // The branch left out still gives the value C's type of the two, when
    // its type is known without generating it.
    const OperandPtr other = chosen == on_true ? on_false : on_true;
    const DatatypePtr own = BranchType(chosen, scope);
    const DatatypePtr common = CommonType(own, UngeneratedBranchType(other, scope), scope);
    if (NeedsConversion(own, common)) {
      OperandPtr converted =
          MakeCodeOperand(std::make_shared<CCastOperation>(chosen, common), file, line);
      if (!converted->generate(context, scope, written, nullptr)) return nullptr;
      ternary.AddOperand(converted);
      OperandPtr value = converted->get_value_operand();
      return value ? value : converted;
    }
    ternary.AddOperand(chosen);
    OperandPtr value = chosen->get_value_operand();
    return value ? value : chosen;
  }

  if (!Place(ternary, std::make_shared<CLabelOperation>(true_label, file, line), context, scope,
             file, line))
    return nullptr;
  if (!on_true->generate(context, scope, written, nullptr)) return nullptr;
  if (!on_false->generate(context, scope, written, nullptr)) return nullptr;
  DatatypePtr type =
      CommonType(BranchType(on_true, scope), BranchType(on_false, scope), scope);
  if (!type) return nullptr;
  // Two void branches (calls of void functions) only run; there is no
  // value to keep.
  std::shared_ptr<CVar> temporary;
  if (type->get_size() != 0) {
    temporary = scope->add_temp_var(range, type);
    if (!temporary) return nullptr;
    temporary->set_initialised(true);
  }
  auto run = [&](const OperandPtr& value) {
    if (temporary) return Store(ternary, temporary, value, context, scope, file, line);
    ternary.AddOperand(value);
    return true;
  };
  if (!run(on_true)) return nullptr;
  if (!Place(ternary, std::make_shared<CJumpOperation>(end_label, file, line), context, scope,
             file, line) ||
      !Place(ternary, std::make_shared<CLabelOperation>(false_label, file, line), context,
             scope, file, line))
    return nullptr;
  if (!run(on_false)) return nullptr;
  if (!Place(ternary, std::make_shared<CLabelOperation>(end_label, file, line), context, scope,
             file, line))
    return nullptr;
  if (!temporary) return MakeTypedCodeOperand(nullptr, file, line);
  return MakeVarOperand(temporary, false, file, line);
}

void install_ternary_generator() { SetOperationGenerator<CTernaryOperation>(&generate_ternary); }

}  // namespace halcyra
}  // namespace tarvix
