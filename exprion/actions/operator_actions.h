#pragma once

#include "values/result.h"

namespace client {

enum class binary_operator {
  logical_or, logical_and, bitwise_or, bitwise_xor, bitwise_and,
  equal_to, not_equal_to, less, less_equal, greater, greater_equal,
  shift_left, shift_right, plus, minus, multiplies, divides, modulus,
};

enum class unary_operator { negate, plus, logical_not, complement };

// One step of a two-operand level: value := value OP operand. The level's
// value is a computed one afterwards and carries no array dimensions.
struct binary_step_impl {
  using result_type = void;
  void operator()(tarvix::exprion::result& value, const tarvix::exprion::result& operand,
                  binary_operator op) const;
};

// A prefix operator: the factor's value becomes the operator applied to its
// operand ("+" copies the operand unchanged).
struct unary_step_impl {
  using result_type = void;
  void operator()(tarvix::exprion::result& value, const tarvix::exprion::result& operand,
                  unary_operator op) const;
};

// One "? :" segment: the middle operand when the condition (always the
// first operand of the chain) is true, else the last one.
struct choose_impl {
  using result_type = void;
  void operator()(tarvix::exprion::result& value, const tarvix::exprion::result& condition,
                  const tarvix::exprion::result& then_value,
                  const tarvix::exprion::result& else_value) const {
    value = condition.is_true() ? then_value : else_value;
  }
};

struct assign_integer_impl {
  using result_type = void;
  void operator()(tarvix::exprion::result& value, long long number) const { value.from_integer(number); }
};

struct assign_double_impl {
  using result_type = void;
  void operator()(tarvix::exprion::result& value, double number) const { value.assign_double(number); }
};

}  // namespace client
