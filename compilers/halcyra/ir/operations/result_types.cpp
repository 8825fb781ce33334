#include "ir/operations/result_types.h"

#include <algorithm>

#include "driver/settings.h"
#include "ir/operands/operand_kinds.h"
#include "ir/operations/operation_family.h"
#include "symbols/scope.h"

namespace tarvix {
namespace halcyra {
namespace {

DatatypePtr ValueType(const OperandPtr& operand) {
  if (!operand) return nullptr;
  OperandPtr value = operand->get_value_operand();
  return value ? value->get_type() : nullptr;
}

DatatypePtr Named(const std::shared_ptr<CScope>& scope, const char* name) {
  auto global = scope ? scope->get_global_scope() : nullptr;
  return global ? global->find_type(name, true) : nullptr;
}

DatatypePtr BySize(const std::shared_ptr<CScope>& scope, unsigned bits, bool is_signed) {
  return scope ? scope->find_integer_type(static_cast<uint16_t>(bits), is_signed) : nullptr;
}

bool Floating(const DatatypePtr& type) { return type->get_kind() == kFloatingKind; }

DatatypePtr ProductType(const CBinaryOperation& operation, const std::shared_ptr<CScope>& scope) {
  DatatypePtr common = common_operand_type(operation, scope);
  if (!common || Floating(common)) return common;
  const bool is_signed = common->is_signed();
  switch (common->get_size()) {
    case 8: return BySize(scope, 16, is_signed);
    case 16:
      if (long_promotion_enabled(scope)) return Named(scope, is_signed ? "signed long" : "unsigned long");
      return Named(scope, is_signed ? "signed int" : "unsigned int");
    case 24:
    case 32: return BySize(scope, 32, is_signed);
    default: return nullptr;
  }
}

DatatypePtr QuotientType(const DatatypePtr& left, const DatatypePtr& right) {
  if (!left || !right) return nullptr;
  if (Floating(left)) return left;
  if (Floating(right)) return right;
  return left;
}

DatatypePtr LeftShiftType(const CBinaryOperation& operation,
                          const std::shared_ptr<CScope>& scope) {
  DatatypePtr left = ValueType(operation.GetLeft());
  if (!left) return nullptr;
  if (left->is_pointer() || Floating(left)) return left;
  const unsigned size = left->get_size();
  const bool is_signed = left->is_signed();
  OperandPtr count = operation.GetRight();
  if (count && count->get_kind() == kNumOperand) {
    bool is_constant = false;
    const_value value = count->get_const_value(&is_constant);
    const int64_t* integer = boost::get<int64_t>(&value);
    if (integer && static_cast<uint64_t>(*integer) <= 7) {
      if (size < 8) return BySize(scope, 8, is_signed);
      if (size == 8) return BySize(scope, 16, is_signed);
      return BySize(scope, 32, is_signed);
    }
  }
  if (long_promotion_enabled(scope)) return BySize(scope, 32, is_signed);
  return size < 16 ? BySize(scope, 16, is_signed) : left;
}

DatatypePtr NegationType(const DatatypePtr& type, const std::shared_ptr<CScope>& scope) {
  if (!type) return nullptr;
  if (type->is_signed() || Floating(type)) return type;
  switch (type->get_size()) {
    case 1: return Named(scope, "signed char");
    case 8: return Named(scope, "signed short");
    case 16:
    case 24:
    case 32: return Named(scope, "signed long");
    default: return nullptr;
  }
}

}  // namespace

bool long_promotion_enabled(const std::shared_ptr<CScope>&) {
  // The optimisation letters of #pragma optimize join here once the scopes
  // carry their pragma records.
  return settings().long_promotion;
}

DatatypePtr common_operand_type(const CBinaryOperation& operation,
                                const std::shared_ptr<CScope>& scope) {
  DatatypePtr left = ValueType(operation.GetLeft());
  DatatypePtr right = ValueType(operation.GetRight());
  if (!left || !right) return nullptr;
  if (left->is_pointer()) left = Named(scope, "unsigned short");
  if (right->is_pointer()) right = Named(scope, "unsigned short");
  if (!left || !right) return nullptr;
  if (Floating(left)) return left;
  if (Floating(right)) return right;
  const unsigned width = std::max(left->get_size(), right->get_size());
  const bool is_signed = left->is_signed() || right->is_signed();
  if (width == 1) return Named(scope, "unsigned char");
  return width == 8 || width == 16 || width == 24 || width == 32
             ? BySize(scope, width, is_signed)
             : nullptr;
}

DatatypePtr sum_operand_type(const CBinaryOperation& operation,
                             const std::shared_ptr<CScope>& scope) {
  DatatypePtr left = ValueType(operation.GetLeft());
  DatatypePtr right = ValueType(operation.GetRight());
  if (!left || !right) return nullptr;
  const bool left_pointer = left->is_pointer(), right_pointer = right->is_pointer();
  if (left_pointer && right_pointer) return left->is_equal(*right) ? left : nullptr;
  if (left_pointer) return left;
  if (right_pointer) return right;
  if (Floating(left)) return left;
  if (Floating(right)) return right;
  const unsigned width = std::max(left->get_size(), right->get_size());
  const bool is_signed = left->is_signed() || right->is_signed();
  switch (width) {
    case 1: return Named(scope, "unsigned char");
    case 8: return Named(scope, is_signed ? "signed short" : "unsigned short");
    case 16:
      if (long_promotion_enabled(scope)) return Named(scope, is_signed ? "signed long" : "unsigned long");
      return Named(scope, is_signed ? "signed int" : "unsigned int");
    case 24:
    case 32: return Named(scope, is_signed ? "signed long" : "unsigned long");
    default: return nullptr;
  }
}

DatatypePtr binary_result_type(const CBinaryOperation& operation, EResultRule rule,
                               const std::shared_ptr<CScope>& scope) {
  switch (rule) {
    case EResultRule::kSum: return sum_operand_type(operation, scope);
    case EResultRule::kProduct: return ProductType(operation, scope);
    case EResultRule::kQuotient:
      return QuotientType(ValueType(operation.GetLeft()), ValueType(operation.GetRight()));
    case EResultRule::kCommon: return common_operand_type(operation, scope);
    case EResultRule::kLeftShift: return LeftShiftType(operation, scope);
    case EResultRule::kLeft: return ValueType(operation.GetLeft());
    case EResultRule::kBool: return Named(scope, "bool");
    default: return nullptr;
  }
}

DatatypePtr unary_result_type(const CUnaryOperation& operation, EResultRule rule,
                              const std::shared_ptr<CScope>& scope) {
  switch (rule) {
    case EResultRule::kBool: return Named(scope, "bool");
    case EResultRule::kNegation: return NegationType(ValueType(operation.GetOperand()), scope);
    case EResultRule::kOperand: return ValueType(operation.GetOperand());
    default: return nullptr;
  }
}

}  // namespace halcyra
}  // namespace tarvix
