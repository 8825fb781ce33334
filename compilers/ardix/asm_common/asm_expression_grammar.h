// Constant expressions of inline assembly: seven number forms and fifteen
// rules of C operators, every binary level grouping from the right; and the
// signed offset that may follow a variable name.
#pragma once

#include <cstdint>

#include "asm_common/asm_skipper.h"

namespace tarvix {
namespace ardix {

// The operators of the binary levels.
enum class AsmOperator {
  kLogicalOr, kLogicalAnd, kBitOr, kBitXor, kBitAnd, kEqual, kNotEqual,
  kLess, kLessEqual, kGreater, kGreaterEqual, kShiftRight, kShiftLeft,
  kAdd, kSubtract, kMultiply, kDivide, kRemainder,
};

// 32-bit two's complement, wrapping; a zero divisor and the one quotient
// that does not fit (-2147483648 / -1, and its remainder) throw AsmLineError.
int32_t ApplyAsmOperator(AsmOperator op, int32_t left, int32_t right);

struct asm_expression_grammar : qi::grammar<AsmIterator, int32_t(), asm_skipper> {
  asm_expression_grammar();

  using value_rule = qi::rule<AsmIterator, int32_t(), asm_skipper>;
  value_rule start, expression, logical_or, logical_and, bit_or, bit_xor, bit_and, equality,
      relational, shift, additive, multiplicative, unary, primary, number;
};

// "+" or "-" and a whole expression: -1+2 is -3.
struct asm_offset_grammar : qi::grammar<AsmIterator, int32_t(), asm_skipper> {
  asm_offset_grammar();
  qi::rule<AsmIterator, int32_t(), asm_skipper> offset;
  asm_expression_grammar expression;
};

}  // namespace ardix
}  // namespace tarvix
