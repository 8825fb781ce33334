#include "ir/operations/result_types.h"

#include <algorithm>

#include "driver/settings.h"
#include "ir/operands/operand_factory.h"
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

// The integer constant an operand stands for, when it is one.
bool ConstantValue(const OperandPtr& operand, int64_t* value) {
  OperandPtr held = operand ? operand->get_value_operand() : nullptr;
  if (!held) return false;
  bool is_constant = false;
  const_value constant = held->get_const_value(&is_constant);
  const int64_t* integer = boost::get<int64_t>(&constant);
  if (!is_constant || !integer) return false;
  *value = *integer;
  return true;
}

bool IsConstant(const OperandPtr& operand) {
  int64_t value = 0;
  return ConstantValue(operand, &value);
}

bool FitsSigned(int64_t value, unsigned bits) {
  return bits >= 64 || (value >= -(int64_t(1) << (bits - 1)) && value < (int64_t(1) << (bits - 1)));
}

// The type the source gave a constant, when it still has the type it was
// made with.
DatatypePtr SourceType(const OperandPtr& operand) {
  OperandPtr held = operand ? operand->get_value_operand() : nullptr;
  auto number = std::dynamic_pointer_cast<CNumOperand>(held);
  return number ? number->get_source_type() : nullptr;
}

// The type C gives the operand at our widths once it is promoted: int
// (16 bits) for the narrower ones; a literal or a cast constant has the
// type the source gave it (0x8000 an unsigned int, 1L a long). A constant
// the compiler made carries the narrowest unsigned type that holds it (a
// negative one signed long), which says nothing of how C would combine
// it: it takes the type its value has as a decimal (int, long, unsigned
// long); a constant of any other type has that type.
bool IsLiteral(const OperandPtr& operand, const DatatypePtr& type,
               const std::shared_ptr<CScope>& scope, int64_t* value) {
  if (!ConstantValue(operand, value)) return false;
  DatatypePtr literal = scope ? scope->find_constant_type(static_cast<uint64_t>(*value)) : type;
  return literal && literal->get_name() == type->get_name();
}

SIntegerType DecimalType(int64_t value) {
  if (FitsSigned(value, 16)) return {16, true};
  if (FitsSigned(value, 32)) return {32, true};
  return {32, false};
}

SIntegerType PromotedType(const OperandPtr& operand, const DatatypePtr& type,
                          const std::shared_ptr<CScope>& scope) {
  if (DatatypePtr source = SourceType(operand)) {
    if (source->get_size() < 16) return {16, true};
    return {source->get_size(), source->is_signed()};
  }
  int64_t value = 0;
  if (IsLiteral(operand, type, scope, &value)) return DecimalType(value);
  if (type->get_size() < 16) return {16, true};
  return {type->get_size(), type->is_signed()};
}

}  // namespace

// C's usual conversions of two promoted integer types. The signed type
// holds every value of a narrower unsigned one at these widths.
SIntegerType usual_type(SIntegerType a, SIntegerType b) {
  if (a.is_signed == b.is_signed) return {std::max(a.bits, b.bits), a.is_signed};
  const SIntegerType& unsigned_type = a.is_signed ? b : a;
  const SIntegerType& signed_type = a.is_signed ? a : b;
  return unsigned_type.bits >= signed_type.bits ? unsigned_type : signed_type;
}

bool c_promoted_type(const OperandPtr& operand, const std::shared_ptr<CScope>& scope,
                     SIntegerType* promoted) {
  DatatypePtr type = ValueType(operand);
  if (!type || type->is_pointer() || type->is_container() || Floating(type)) return false;
  const unsigned bits = type->get_size();
  if (bits != 8 && bits != 16 && bits != 32) return false;
  *promoted = PromotedType(operand, type, scope);
  return true;
}

bool source_typed_constant(const OperandPtr& operand, const std::shared_ptr<CScope>& scope,
                           SIntegerType* promoted) {
  int64_t value = 0;
  return SourceType(operand) && ConstantValue(operand, &value) &&
         c_promoted_type(operand, scope, promoted);
}

bool typed_constant(const OperandPtr& operand, const std::shared_ptr<CScope>& scope,
                    SIntegerType* promoted) {
  int64_t value = 0;
  if (!source_typed_constant(operand, scope, promoted) || !ConstantValue(operand, &value))
    return false;
  const SIntegerType decimal = DecimalType(value);
  return promoted->bits != decimal.bits || promoted->is_signed != decimal.is_signed;
}

int64_t c_value_of(int64_t value, SIntegerType type) {
  if (type.bits >= 64) return value;
  const uint64_t mask = (uint64_t{1} << type.bits) - 1;
  const uint64_t low = static_cast<uint64_t>(value) & mask;
  if (type.is_signed && (low >> (type.bits - 1)) != 0) return static_cast<int64_t>(low | ~mask);
  return static_cast<int64_t>(low);
}

OperandPtr make_c_constant(int64_t value, SIntegerType type, const std::shared_ptr<CScope>& scope,
                           uint32_t file, uint16_t line) {
  OperandPtr constant = MakeIntOperand(c_value_of(value, type), scope, file, line);
  if (DatatypePtr source = BySize(scope, type.bits, type.is_signed))
    std::static_pointer_cast<CNumOperand>(constant)->set_source_type(source);
  return constant;
}

// C's type of the two promoted operands, when both are integers of the
// widths C has here (8, 16 and 32 bits, constants as C types them); false
// for a pointer, a floating, a one-bit, a 24-bit or an aggregate operand,
// whose types the compiler's own rules give, and for a constant of 32768
// to 65535 that the compiler made: C makes it an unsigned int when it is
// written in hex or octal and a long when in decimal, which such a
// constant does not tell.
bool c_operation_type(const CBinaryOperation& operation, const std::shared_ptr<CScope>& scope,
                      SIntegerType* common) {
  DatatypePtr left = ValueType(operation.GetLeft());
  DatatypePtr right = ValueType(operation.GetRight());
  if (!left || !right) return false;
  for (const DatatypePtr& type : {left, right}) {
    if (type->is_pointer() || type->is_container() || Floating(type)) return false;
    const unsigned bits = type->get_size();
    if (bits != 8 && bits != 16 && bits != 32) return false;
  }
  for (const OperandPtr& operand : {operation.GetLeft(), operation.GetRight()}) {
    int64_t value = 0;
    if (!SourceType(operand) && IsLiteral(operand, ValueType(operand), scope, &value) &&
        value >= 32768 && value <= 65535)
      return false;
  }
  *common = usual_type(PromotedType(operation.GetLeft(), left, scope),
                      PromotedType(operation.GetRight(), right, scope));
  return true;
}

namespace {

// A quotient and a remainder are the values C computes. The dividend's
// type holds them when the divisor has its signedness (both variables), is
// a positive constant that leaves the division's signedness alone, or is a
// constant below -1 under a signed dividend (only -1 takes -128 out of a
// signed char), and it gives them their type when it also promotes to C's
// type of the two operands, for the value then widens, wraps and compares
// as C's does: g / 4UL with an unsigned int g is an unsigned long, and so
// is g / l with an unsigned long l, whose quotient less 1 is 0xFFFFFFFF for
// g = 2; c / 4u with an unsigned char c is an unsigned int, not below 0
// once 1 is taken from it. Otherwise they take C's type of the two
// operands (100 / d with int d is an int, and 200 / s with signed char s
// is -66 for s = -3).
DatatypePtr QuotientType(const CBinaryOperation& operation, const std::shared_ptr<CScope>& scope) {
  const OperandPtr& dividend = operation.GetLeft();
  const OperandPtr& divisor = operation.GetRight();
  DatatypePtr left = ValueType(dividend);
  DatatypePtr right = ValueType(divisor);
  if (!left || !right) return nullptr;
  if (Floating(left)) return left;
  if (Floating(right)) return right;
  if (left->is_pointer() || right->is_pointer()) return left;
  const SIntegerType promoted = PromotedType(dividend, left, scope);
  const SIntegerType common = usual_type(promoted, PromotedType(divisor, right, scope));
  SIntegerType c_type{};
  const bool promotes_to_c_type =
      !c_operation_type(operation, scope, &c_type) ||
      (promoted.bits == c_type.bits && promoted.is_signed == c_type.is_signed);
  const bool constant_dividend = IsConstant(dividend);
  int64_t constant_divisor = 0;
  const bool divisor_constant = ConstantValue(divisor, &constant_divisor);
  // A signed char's quotient leaves its type: -128 / -1 is 128.
  const bool fits_dividend = !(left->is_signed() && left->get_size() < common.bits &&
                               dynamic_cast<const CDivOperation*>(&operation));
  if (promotes_to_c_type && !constant_dividend && !divisor_constant &&
      left->is_signed() == right->is_signed() && fits_dividend)
    return left;
  if (promotes_to_c_type && !constant_dividend && divisor_constant &&
      ((constant_divisor >= 1 && (!left->is_signed() || common.is_signed)) ||
       (constant_divisor <= -2 && left->is_signed())))
    return left;
  DatatypePtr type = BySize(scope, common.bits, common.is_signed);
  return type ? type : left;
}

// A type that holds every value of two integer operands of which one is a
// constant of the other signedness than the other operand: the signed type
// when it is wider or holds the constant, else the signed type one step
// above (unsigned long at 32 bits). 200 & s with signed char s is 200.
DatatypePtr HoldingType(const OperandPtr& left_operand, const DatatypePtr& left,
                        const OperandPtr& right_operand, const DatatypePtr& right,
                        const std::shared_ptr<CScope>& scope) {
  const unsigned width = std::max(left->get_size(), right->get_size());
  if (width != 8 && width != 16 && width != 24 && width != 32) return nullptr;
  const bool left_unsigned = !left->is_signed();
  const DatatypePtr& unsigned_type = left_unsigned ? left : right;
  const DatatypePtr& signed_type = left_unsigned ? right : left;
  if (signed_type->get_size() > unsigned_type->get_size())
    return BySize(scope, signed_type->get_size(), true);
  int64_t value = 0;
  if (ConstantValue(left_unsigned ? left_operand : right_operand, &value) &&
      FitsSigned(value, width))
    return BySize(scope, width, true);
  if (width >= 32) return BySize(scope, 32, false);
  return BySize(scope, width <= 8 ? 16 : 32, true);
}

// & | ^ keep the width of the wider operand, except that a constant of the
// other signedness than the variable it meets keeps its value.
DatatypePtr BitwiseType(const CBinaryOperation& operation, const std::shared_ptr<CScope>& scope) {
  DatatypePtr left = ValueType(operation.GetLeft());
  DatatypePtr right = ValueType(operation.GetRight());
  if (left && right && !left->is_pointer() && !right->is_pointer() && !Floating(left) &&
      !Floating(right) && left->get_size() > 1 && right->get_size() > 1 &&
      left->is_signed() != right->is_signed() &&
      (IsConstant(operation.GetLeft()) != IsConstant(operation.GetRight()))) {
    DatatypePtr holding =
        HoldingType(operation.GetLeft(), left, operation.GetRight(), right, scope);
    if (holding) return holding;
  }
  return common_operand_type(operation, scope);
}

// The type of C's width and signedness: `own` when it has them (its
// spelling names the operator function), else the plain type of the size.
DatatypePtr OfCType(const DatatypePtr& own, SIntegerType c, const std::shared_ptr<CScope>& scope) {
  if (own && own->get_size() == c.bits && own->is_signed() == c.is_signed) return own;
  DatatypePtr type = BySize(scope, c.bits, c.is_signed);
  return type ? type : own;
}

bool SixteenBitsWide(const CBinaryOperation& operation) {
  DatatypePtr left = ValueType(operation.GetLeft());
  DatatypePtr right = ValueType(operation.GetRight());
  return left && right && std::max(left->get_size(), right->get_size()) == 16;
}

// + - * take C's type of the operands, so that the value widens, compares
// and divides as C's does (unsigned char - unsigned char is an int, and
// unsigned int * signed char an unsigned int). Long promotion keeps its
// 32-bit sum or product of 16-bit operands.
DatatypePtr ArithmeticType(const CBinaryOperation& operation, DatatypePtr own,
                           const std::shared_ptr<CScope>& scope) {
  SIntegerType common{};
  if (!c_operation_type(operation, scope, &common)) return own;
  if (long_promotion_enabled(scope) && SixteenBitsWide(operation)) return own;
  return OfCType(own, common, scope);
}

// & | ^ take C's type of the operands, except that two chars of one
// signedness, or a signed char and a constant it holds, keep their char
// type: C's int holds the same value and they promote to it alike.
DatatypePtr BitwiseCType(const CBinaryOperation& operation, const std::shared_ptr<CScope>& scope) {
  DatatypePtr own = BitwiseType(operation, scope);
  SIntegerType common{};
  if (!c_operation_type(operation, scope, &common)) return own;
  DatatypePtr left = ValueType(operation.GetLeft());
  DatatypePtr right = ValueType(operation.GetRight());
  if (own && own->get_size() == 8 &&
      (left->is_signed() == right->is_signed() || IsConstant(operation.GetLeft()) ||
       IsConstant(operation.GetRight())))
    return own;
  return OfCType(own, common, scope);
}

// C shifts the promoted left operand: a char is shifted as an int, a
// literal or cast constant in the type the source gave it (1L << n is a
// long, 1u << n an unsigned int), and an int or an unsigned int stays one:
// (x << 3) + 65535u wraps as an unsigned int does. Other 16-bit operands
// shifted by a constant up to 7 give 32 bits, and so does an int under
// long promotion.
DatatypePtr LeftShiftType(const CBinaryOperation& operation,
                          const std::shared_ptr<CScope>& scope) {
  DatatypePtr left = ValueType(operation.GetLeft());
  if (!left) return nullptr;
  if (left->is_pointer() || Floating(left)) return left;
  unsigned size = left->get_size();
  bool is_signed = left->is_signed();
  SIntegerType promoted{};
  const bool c_typed = c_promoted_type(operation.GetLeft(), scope, &promoted);
  if (c_typed && SourceType(operation.GetLeft())) {
    size = std::max(size, promoted.bits);
    is_signed = promoted.is_signed;
  } else if (c_typed && size == 8) {
    is_signed = true;
  }
  OperandPtr count = operation.GetRight();
  if (count && count->get_kind() == kNumOperand) {
    bool is_constant = false;
    const_value value = count->get_const_value(&is_constant);
    const int64_t* integer = boost::get<int64_t>(&value);
    if (integer && static_cast<uint64_t>(*integer) <= 7) {
      if (size < 8) return BySize(scope, 8, is_signed);
      if (size == 8) return BySize(scope, 16, is_signed);
      if (c_typed && size == 16 && (!is_signed || !long_promotion_enabled(scope)))
        return BySize(scope, 16, is_signed);
      return BySize(scope, 32, is_signed);
    }
  }
  if (long_promotion_enabled(scope)) return BySize(scope, 32, is_signed);
  if (size < 16) return BySize(scope, 16, is_signed);
  if (size == left->get_size() && is_signed == left->is_signed()) return left;
  return BySize(scope, size, is_signed);
}

// A right shift keeps its left operand's type, except that a literal or a
// cast constant shifts in the type the source gave it: 3UL >> n is an
// unsigned long, below -1L only as one.
DatatypePtr RightShiftType(const CBinaryOperation& operation,
                           const std::shared_ptr<CScope>& scope) {
  DatatypePtr left = ValueType(operation.GetLeft());
  if (!left || left->is_pointer() || Floating(left)) return left;
  SIntegerType promoted{};
  if (!SourceType(operation.GetLeft()) || !c_promoted_type(operation.GetLeft(), scope, &promoted))
    return left;
  return OfCType(left, {std::max<unsigned>(left->get_size(), promoted.bits), promoted.is_signed},
                 scope);
}

// ~ gives C's promoted type: an unsigned char's complement is an int. A
// signed operand keeps its type, which holds its complement.
DatatypePtr ComplementType(const DatatypePtr& type, const std::shared_ptr<CScope>& scope) {
  if (type && type->get_kind() == kPlainKind && !type->is_pointer() && type->get_size() == 8 &&
      !type->is_signed())
    return Named(scope, "signed short");
  return type;
}

// - gives C's promoted type: a char's negation is an int (-c is 128 for a
// signed char c of -128), and an unsigned int or unsigned long stays
// unsigned (-u is 65531 for u = 5). An unsigned value of a width C does
// not have becomes signed and one step wider.
DatatypePtr NegationType(const DatatypePtr& type, const std::shared_ptr<CScope>& scope) {
  if (!type) return nullptr;
  if (Floating(type)) return type;
  const unsigned bits = type->get_size();
  if (type->get_kind() == kPlainKind && !type->is_pointer() &&
      (bits == 8 || bits == 16 || bits == 32))
    return bits == 8 ? Named(scope, "signed short") : type;
  if (type->is_signed()) return type;
  switch (bits) {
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
    case EResultRule::kSum:
      return ArithmeticType(operation, sum_operand_type(operation, scope), scope);
    case EResultRule::kProduct:
      return ArithmeticType(operation, ProductType(operation, scope), scope);
    case EResultRule::kQuotient: return QuotientType(operation, scope);
    case EResultRule::kCommon: return BitwiseCType(operation, scope);
    case EResultRule::kLeftShift: return LeftShiftType(operation, scope);
    case EResultRule::kLeft: return RightShiftType(operation, scope);
    case EResultRule::kBool: return Named(scope, "bool");
    default: return nullptr;
  }
}

DatatypePtr unary_result_type(const CUnaryOperation& operation, EResultRule rule,
                              const std::shared_ptr<CScope>& scope) {
  switch (rule) {
    case EResultRule::kBool: return Named(scope, "bool");
    case EResultRule::kNegation: return NegationType(ValueType(operation.GetOperand()), scope);
    case EResultRule::kOperand: return ComplementType(ValueType(operation.GetOperand()), scope);
    default: return nullptr;
  }
}

}  // namespace halcyra
}  // namespace tarvix
