#include "codegen/lowering/binary_lowering.h"

#include <set>
#include <string>
#include <type_traits>

#include "codegen/lowering/operator_call.h"
#include "codegen/operations/unary.h"
#include "ir/operands/resolved_operand.h"
#include "ir/bit_lowering.h"
#include "ir/inline_support.h"
#include "ir/operand_checks.h"
#include "ir/operand_pairs.h"
#include "ir/operands/operand_classes.h"
#include "ir/operands/operand_factory.h"
#include "ir/operands/operand_kinds.h"
#include "ir/operands/operand_types.h"
#include "ir/operations/fold.h"
#include "ir/operations/operation_family.h"
#include "ir/operations/operation_generators.h"
#include "symbols/datatype.h"
#include "symbols/scope.h"

namespace tarvix {
namespace halcyra {

namespace {

using Fold = const_value (*)(const const_value&, const const_value&);

bool IsPointer(const DatatypePtr& type) { return type && type->is_pointer(); }

// A pointer is added to as the unsigned integer of its own width.
DatatypePtr AddressType(const DatatypePtr& pointer, const IOperation::ScopePtr& scope) {
  DatatypePtr type = scope->find_integer_type(pointer->get_size(), false);
  return type ? type : scope->find_type("unsigned short", true);
}

// Gives an operand a type while an operation over it is generated, and its
// own type back on every way out.
class STypeOverride {
 public:
  STypeOverride(OperandPtr operand, const DatatypePtr& type)
      : operand_(std::move(operand)), saved_(operand_->get_type()) {
    operand_->set_type(type);
  }
  ~STypeOverride() { operand_->set_type(saved_); }
  STypeOverride(const STypeOverride&) = delete;
  STypeOverride& operator=(const STypeOverride&) = delete;

 private:
  OperandPtr operand_;
  DatatypePtr saved_;
};

// The offset in elements of n bytes as an offset in bytes: a constant is
// multiplied now, anything else by a multiplication generated first.
OperandPtr ScaledOffset(const OperandPtr& offset, int64_t bytes, uint32_t file, uint16_t line,
                        const IOperation::ContextPtr& context, const IOperation::ScopePtr& scope) {
  OperandPtr value = Resolved(offset);
  bool is_constant = false;
  const_value constant = value->get_const_value(&is_constant);
  if (is_constant)
    return MakeValueOperand(fold_scale(constant, bytes), scope, offset->get_source_file(),
                            offset->get_source_line());
  auto product = std::make_shared<CMulOperation>(
      offset, MakeIntOperand(bytes, scope, offset->get_source_file(), offset->get_source_line()));
  OperandPtr result = product->generate(context, scope, false, nullptr);
  if (!result) return nullptr;
  return MakeCodeOperandTyped(product, result->get_type(), file, line);
}

template <class Operation>
constexpr bool kScalesPointers =
    std::is_same<Operation, CAddOperation>::value || std::is_same<Operation, CSubOperation>::value;

// Pointer plus or minus an integer: the integer counts elements. Empty
// `*handled` when the operation is no such arithmetic.
template <class Operation>
OperandPtr PointerArithmetic(IOperation& operation, const OperandPtr& left,
                             const OperandPtr& right, const IOperation::ContextPtr& context,
                             const IOperation::ScopePtr& scope, bool written,
                             const OperandPtr& expected, bool* handled) {
  *handled = false;
  if (!kScalesPointers<Operation>) return nullptr;
  const DatatypePtr left_type = Resolved(left)->get_type();
  const DatatypePtr right_type = Resolved(right)->get_type();
  const bool left_pointer = IsPointer(left_type), right_pointer = IsPointer(right_type);
  const bool subtraction = std::is_same<Operation, CSubOperation>::value;
  const bool pointer_left = left_pointer && !right_pointer;
  const bool pointer_right = right_pointer && !left_pointer && !subtraction;
  if (!pointer_left && !pointer_right) return nullptr;
  const DatatypePtr pointer_type = pointer_left ? left_type : right_type;
  const DatatypePtr element = pointer_type->get_pointee_type();
  const int64_t bytes = element ? element->get_size() / 8 : 0;
  if (bytes <= 1) return nullptr;
  *handled = true;
  const uint32_t file = left->get_source_file();
  const uint16_t line = left->get_source_line();
  OperandPtr offset = ScaledOffset(pointer_left ? right : left, bytes, file,
                                   right->get_source_line(), context, scope);
  if (!offset) return nullptr;
  OperandPtr pointer = Resolved(pointer_left ? left : right);
  std::shared_ptr<Operation> rebuilt = pointer_left ? std::make_shared<Operation>(left, offset)
                                                    : std::make_shared<Operation>(offset, right);
  OperandPtr result;
  {
    STypeOverride as_address(pointer, AddressType(pointer_type, scope));
    result = rebuilt->generate(context, scope, written, expected);
  }
  if (!result) return nullptr;
  result->set_type(pointer_type);
  operation.AddOperand(MakeCodeOperandTyped(rebuilt, pointer_type, file, line));
  return result;
}

// p - q of two pointers: the difference of the addresses in elements,
// typed int.
OperandPtr PointerDifference(IOperation& operation, const OperandPtr& left,
                             const OperandPtr& right, const IOperation::ContextPtr& context,
                             const IOperation::ScopePtr& scope, bool written,
                             const OperandPtr& expected) {
  const DatatypePtr left_type = Resolved(left)->get_type();
  const DatatypePtr right_type = Resolved(right)->get_type();
  const DatatypePtr element = left_type->get_pointee_type();
  const int64_t bytes = element ? element->get_size() / 8 : 0;
  const DatatypePtr int_type = scope->find_type("int", true);
  const uint32_t file = left->get_source_file();
  const uint16_t line = left->get_source_line();
  auto difference = std::make_shared<CSubOperation>(left, right);
  OperandPtr result;
  {
    STypeOverride first(Resolved(left), AddressType(left_type, scope));
    STypeOverride second(Resolved(right), AddressType(right_type, scope));
    result = difference->generate(context, scope, bytes > 1 ? false : written,
                                  bytes > 1 ? nullptr : expected);
  }
  if (!result) return nullptr;
  result->set_type(int_type);
  OperandPtr code = MakeCodeOperandTyped(difference, int_type, file, line);
  if (bytes <= 1) {
    operation.AddOperand(code);
    return result;
  }
  auto quotient = std::make_shared<CDivOperation>(
      code, MakeIntOperand(bytes, scope, right->get_source_file(), right->get_source_line()));
  result = quotient->generate(context, scope, written, expected);
  if (!result) return nullptr;
  result->set_type(int_type);
  operation.AddOperand(MakeCodeOperandTyped(quotient, int_type, file, line));
  return result;
}

// Two integer constants fold in C's type of the operation, each read in
// the type C gives it (a decimal by its value, 5u, 0x8000, 1L and a cast
// by the source): -1 < 0x8000 is false, 0xFFFF + 1 is 0 and 1 << 15 is
// -32768 with a 16-bit int. Empty for the other pairs (a floating, a
// one-bit or a 24-bit constant), which fold on their values.
OperandPtr FoldInCType(const std::string& op, Fold fold, const OperandPtr& left,
                       const OperandPtr& right, const IOperation::ScopePtr& scope) {
  SIntegerType left_type{}, right_type{};
  if (!c_promoted_type(left, scope, &left_type) || !c_promoted_type(right, scope, &right_type))
    return nullptr;
  bool is_constant = false;
  const const_value left_value = Resolved(left)->get_const_value(&is_constant);
  const const_value right_value = Resolved(right)->get_const_value(&is_constant);
  const int64_t* a = boost::get<int64_t>(&left_value);
  const int64_t* b = boost::get<int64_t>(&right_value);
  if (!a || !b) return nullptr;
  const bool shift = op == "<<" || op == ">>";
  const SIntegerType common = shift ? left_type : usual_type(left_type, right_type);
  const const_value folded = fold(const_value(c_value_of(*a, common)),
                                  const_value(shift ? *b : c_value_of(*b, common)));
  const int64_t* value = boost::get<int64_t>(&folded);
  if (!value) return nullptr;
  const uint32_t file = left->get_source_file();
  const uint16_t line = left->get_source_line();
  if (is_comparison_operator(op)) return MakeIntOperand(*value, scope, file, line);
  return make_c_constant(*value, common, scope, file, line);
}

bool PlainInteger(const DatatypePtr& type) {
  return type && type->get_kind() == kPlainKind && !type->is_pointer() && !type->is_reference();
}

// A value an assignment stores into an integer type narrower than C's type
// of the operation is the result of that type when both operands are
// integers: + - * & | ^ << keep the low bits, so they work in it, the
// operands cut to it; / % and >> work in the wider of the result's type and
// C's common type and cut the value to the result. The result's operand, or
// empty.
OperandPtr NarrowedResult(IOperation& operation, const char* op, const OperandPtr& left,
                          const OperandPtr& right, const IOperation::ScopePtr& scope,
                          const DatatypePtr& wanted) {
  static const std::set<std::string> kNarrowed{"+", "-", "*", "&", "|", "^", "<<", "/", "%", ">>"};
  if (!wanted || !kNarrowed.count(op)) return nullptr;
  if (!PlainInteger(wanted) || wanted->get_size() == 0) return nullptr;
  if (!PlainInteger(Resolved(left)->get_type()) || !PlainInteger(Resolved(right)->get_type()))
    return nullptr;
  const DatatypePtr own = operation.get_result_type(scope);
  if (!PlainInteger(own) || wanted->get_size() >= own->get_size()) return nullptr;
  return MakeTypedCodeOperand(wanted, left->get_source_file(), left->get_source_line());
}

// An operand reached through a pointer is loaded before a constant of
// another type than int makes the operation one of its operands or a
// constant: the pointer's type says nothing of C's type of the operation,
// which the loaded operands then give (*p * 1UL is an unsigned long). An
// int constant leaves the other operand's promoted type as it is.
bool LoadedBeforeSimplified(const OperandPtr& left, const OperandPtr& right,
                            const IOperation::ScopePtr& scope) {
  if (!Resolved(left)->is_indirect() && !Resolved(right)->is_indirect()) return false;
  for (const OperandPtr& operand : {left, right}) {
    bool is_constant = false;
    Resolved(operand)->get_const_value(&is_constant);
    SIntegerType type{};
    if (is_constant && c_promoted_type(operand, scope, &type) &&
        (type.bits != 16 || !type.is_signed))
      return true;
  }
  return false;
}

// The operand an identity or absorbing constant leaves (x * 1UL, x + 0u,
// 0L * x) when it has C's type of the operation, so that what follows
// widens, wraps and compares as C's does: (g * 1UL) - 3 is 0xFFFFFFFF for
// an unsigned int g = 2, and (c + 0u) - 3 with an unsigned char c is not
// below 0. A constant is made one of that type. A variable that promotes
// to another type is no answer, and the operation is generated as the
// others are, unless its value is stored into a type no wider than the
// variable's, whose low bits are the variable's.
OperandPtr SimplifiedInCType(IOperation& operation, const OperandPtr& simple,
                             const IOperation::ScopePtr& scope) {
  OperandPtr value = Resolved(simple);
  SIntegerType common{}, own{};
  if (!c_operation_type(dynamic_cast<CBinaryOperation&>(operation), scope, &common) ||
      !c_promoted_type(value, scope, &own) ||
      (own.bits == common.bits && own.is_signed == common.is_signed))
    return value;
  bool is_constant = false;
  const const_value constant = value->get_const_value(&is_constant);
  if (is_constant) {
    const int64_t* integer = boost::get<int64_t>(&constant);
    return integer ? make_c_constant(*integer, common, scope, value->get_source_file(),
                                     value->get_source_line())
                   : value;
  }
  const DatatypePtr stored = SNarrowingOffer::For(&operation);
  const DatatypePtr type = value->get_type();
  if (type && PlainInteger(stored) && stored->get_size() <= type->get_size()) return value;
  return nullptr;
}

template <class Operation>
OperandPtr LowerBinary(IOperation& operation, const IOperation::ContextPtr& context,
                       const IOperation::ScopePtr& scope, bool written, const OperandPtr& wanted,
                       const char* op, Fold fold) {
  auto& binary = dynamic_cast<CBinaryOperation&>(operation);
  OperandPtr left = binary.GetLeft(), right = binary.GetRight();
  if (!left || !right) return nullptr;
  if (!left->generate(context, scope, false, nullptr)) return nullptr;
  if (!right->generate(context, scope, false, nullptr)) return nullptr;
  if (!CheckIdentifierResolved(left, scope) || !CheckIdentifierResolved(right, scope))
    return nullptr;
  WarnUninitialisedUse(left, scope);
  WarnUninitialisedUse(right, scope);

  using Reader = OperandPtr (*)(IOperation*, const OperandPtr&, const std::shared_ptr<CScope>&);
  for (Reader read : {Reader(&GenBitRValue), Reader(&GenBitfieldRValue)}) {
    if (OperandPtr value = read(&operation, left, scope)) {
      operation.AddOperand(left);
      left = value;
      binary.SetLeft(left);
    }
    if (OperandPtr value = read(&operation, right, scope)) {
      operation.AddOperand(right);
      right = value;
      binary.SetRight(right);
    }
  }

  // A truth value in arithmetic is the int C promotes it to:
  // (n > 0) - (n < 0) is -1 for a negative n. Compared, it is its 0 or 1.
  if (!is_comparison_operator(op)) {
    if (OperandPtr promoted = truth_as_int(left, context, scope)) {
      left = promoted;
      binary.SetLeft(left);
    }
    if (OperandPtr promoted = truth_as_int(right, context, scope)) {
      right = promoted;
      binary.SetRight(right);
    }
  }

  const SPairRules rules = pair_rules(op);
  if (rules.check && !rules.check(scope, left, right)) return nullptr;
  OperandPtr simple = rules.simplify ? rules.simplify(scope, left, right) : nullptr;
  if (simple && LoadedBeforeSimplified(left, right, scope)) simple = nullptr;
  // The value itself: a constant kept behind a code operand would not fold
  // in the operation that uses it.
  if (OperandPtr value = simple ? SimplifiedInCType(operation, simple, scope) : nullptr) {
    operation.AddOperand(left);
    operation.AddOperand(right);
    if (simple != left && simple != right) operation.AddOperand(simple);
    return value;
  }

  for (const OperandPtr& operand : {left, right}) {
    OperandPtr value = Resolved(operand);
    DatatypePtr type = value->get_type();
    if (!type) continue;
    if (type->as_enum())
      if (DatatypePtr integer = enum_as_integer(type)) value->set_type(integer);
  }
  const DatatypePtr offered = SNarrowingOffer::For(&operation);
  const OperandPtr expected =
      wanted ? wanted : NarrowedResult(operation, op, left, right, scope, offered);

  const bool left_indirect = Resolved(left)->is_indirect();
  const bool right_indirect = Resolved(right)->is_indirect();
  if (left_indirect || right_indirect) {
    OperandPtr new_left = left, new_right = right;
    if (left_indirect && !(new_left = CheckPointerOperand(context, scope, left))) return nullptr;
    if (right_indirect && !(new_right = CheckPointerOperand(context, scope, right)))
      return nullptr;
    auto rebuilt = std::make_shared<Operation>(new_left, new_right);
    // The loaded operands decide whether the offered type is worked in.
    SNarrowingOffer offer(rebuilt.get(), wanted ? nullptr : offered);
    OperandPtr result = rebuilt->generate(context, scope, written, wanted);
    if (!result) return nullptr;
    operation.AddOperand(MakeCodeOperandTyped(rebuilt, result->get_type(),
                                              left->get_source_file(), left->get_source_line()));
    return result;
  }

  bool left_constant = false, right_constant = false;
  const const_value left_value = Resolved(left)->get_const_value(&left_constant);
  const const_value right_value = Resolved(right)->get_const_value(&right_constant);
  if (left_constant && right_constant) {
    OperandPtr result = FoldInCType(op, fold, left, right, scope);
    if (!result)
      result = MakeValueOperand(fold(left_value, right_value), scope, left->get_source_file(),
                                left->get_source_line());
    operation.AddOperand(left);
    operation.AddOperand(right);
    operation.AddOperand(result);
    return result;
  }

  if (std::is_same<Operation, CSubOperation>::value && IsPointer(Resolved(left)->get_type()) &&
      IsPointer(Resolved(right)->get_type()))
    return PointerDifference(operation, left, right, context, scope, written, expected);
  bool handled = false;
  OperandPtr scaled = PointerArithmetic<Operation>(operation, left, right, context, scope, written,
                                                   expected, &handled);
  if (handled) return scaled;

  OperandPtr result = generate_operator_call(operation, context, scope, written,
                                             expected ? expected->get_type() : nullptr);
  operation.AddOperand(binary.GetLeft());
  operation.AddOperand(binary.GetRight());
  if (result) operation.AddOperand(result);
  return result;
}

template <class Operation>
void Install(const char* op, Fold fold) {
  SetOperationGenerator<Operation>(
      [op, fold](IOperation& operation, const IOperation::ContextPtr& context,
                 const IOperation::ScopePtr& scope, bool written, const OperandPtr& expected) {
        return LowerBinary<Operation>(operation, context, scope, written, expected, op, fold);
      });
}

}  // namespace

OperandPtr lower_binary_add(IOperation& operation, const IOperation::ContextPtr& context,
                            const IOperation::ScopePtr& scope, bool written,
                            const OperandPtr& expected) {
  return LowerBinary<CAddOperation>(operation, context, scope, written, expected, "+", &fold_add);
}

OperandPtr lower_binary_sub(IOperation& operation, const IOperation::ContextPtr& context,
                            const IOperation::ScopePtr& scope, bool written,
                            const OperandPtr& expected) {
  return LowerBinary<CSubOperation>(operation, context, scope, written, expected, "-", &fold_sub);
}

void install_binary_lowering() {
  Install<CAddOperation>("+", &fold_add);
  Install<CSubOperation>("-", &fold_sub);
  Install<CMulOperation>("*", &fold_mul);
  Install<CDivOperation>("/", &fold_div);
  Install<CRemOperation>("%", &fold_rem);
  Install<CBitwiseandOperation>("&", &fold_bitwiseand);
  Install<CBitwiseorOperation>("|", &fold_bitwiseor);
  Install<CBitwisexorOperation>("^", &fold_bitwisexor);
  Install<CLeftshiftOperation>("<<", &fold_leftshift);
  Install<CRightshiftOperation>(">>", &fold_rightshift);
  Install<CEquOperation>("==", &fold_equ);
  Install<CNequOperation>("!=", &fold_nequ);
  Install<CLessOperation>("<", &fold_less);
  Install<CLessequOperation>("<=", &fold_lessequ);
  Install<CMoreOperation>(">", &fold_more);
  Install<CMoreequOperation>(">=", &fold_moreequ);
}

}  // namespace halcyra
}  // namespace tarvix
