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
