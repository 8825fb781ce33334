// The type of the value an operation produces, by the integer widths of the
// PIC18 compiler. The rules read the operands' types each time; they change
// nothing.
#pragma once

#include <memory>

#include "ir/operands/operand.h"

namespace tarvix {
namespace halcyra {

class CBinaryOperation;
class CUnaryOperation;

enum class EResultRule {
  kNone,       // no type
  kSum,        // + and -
  kProduct,    // *
  kQuotient,   // / and %
  kCommon,     // &, | and ^
  kLeftShift,  // <<
  kLeft,       // >>: the left operand's type
  kBool,       // comparisons and logical operators
  kNegation,   // unary -
  kOperand,    // ~: the operand's type
};

// An integer type of C at the PIC widths: 16 bits for int, 32 for long.
struct SIntegerType {
  unsigned bits;
  bool is_signed;
};

// C's usual conversions of two promoted integer types.
SIntegerType usual_type(SIntegerType a, SIntegerType b);
// C's type of an integer operand of 8, 16 or 32 bits once promoted;
// false for any other operand.
bool c_promoted_type(const OperandPtr& operand, const std::shared_ptr<CScope>& scope,
                     SIntegerType* promoted);
// A constant whose type the source gave it (a suffix, the radix, a cast)
// other than the type its value has as a decimal: 5u, 0x8000, 1L,
// (unsigned int)7. Its promoted type is in `promoted`.
bool typed_constant(const OperandPtr& operand, const std::shared_ptr<CScope>& scope,
                    SIntegerType* promoted);
// A constant with a type from the source, of whatever kind.
bool source_typed_constant(const OperandPtr& operand, const std::shared_ptr<CScope>& scope,
                           SIntegerType* promoted);
// C's type of a two-operand operation of integers of C's widths, each
// operand promoted; false where the compiler's own rules type it (see the
// definition).
bool c_operation_type(const CBinaryOperation& operation, const std::shared_ptr<CScope>& scope,
                      SIntegerType* common);
// The value as C's type holds it: its low bits, sign-extended when signed.
int64_t c_value_of(int64_t value, SIntegerType type);
// A constant of C's type: the value it holds there, marked with the type.
OperandPtr make_c_constant(int64_t value, SIntegerType type, const std::shared_ptr<CScope>& scope,
                           uint32_t file, uint16_t line);

// -Op, or the letter p among the optimisation letters in force.
bool long_promotion_enabled(const std::shared_ptr<CScope>& scope);
DatatypePtr common_operand_type(const CBinaryOperation& operation,
                                const std::shared_ptr<CScope>& scope);
DatatypePtr sum_operand_type(const CBinaryOperation& operation,
                             const std::shared_ptr<CScope>& scope);
DatatypePtr binary_result_type(const CBinaryOperation& operation, EResultRule rule,
                               const std::shared_ptr<CScope>& scope);
DatatypePtr unary_result_type(const CUnaryOperation& operation, EResultRule rule,
                              const std::shared_ptr<CScope>& scope);

}  // namespace halcyra
}  // namespace tarvix
