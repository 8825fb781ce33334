/*
 * Applies one operator to values already evaluated. A binary step uses the operator's enum number
 * to pick a member of result from a table, so the table and binary_operator must keep the same
 * order: shift_left is 11 and finds entry 11. A unary step works on a copy and stores it last.
 */
#include "actions/operator_actions.h"

namespace client {

using tarvix::exprion::result;

namespace {

using binary_member = result& (result::*)(const result&);

// Indexed by binary_operator.
const binary_member kBinaryMembers[] = {
    &result::logical_or, &result::logical_and, &result::bitwise_or, &result::bitwise_xor,
    &result::bitwise_and, &result::equal_to, &result::not_equal_to, &result::less,
    &result::less_equal, &result::greater, &result::greater_equal, &result::shift_left,
    &result::shift_right, &result::plus, &result::minus, &result::multiplies,
    &result::divides, &result::modulus,
};

}  // namespace

void binary_step_impl::operator()(result& value, const result& operand, binary_operator op) const {
  (value.*kBinaryMembers[static_cast<int>(op)])(operand);
  value.dimensions.clear();
}

void unary_step_impl::operator()(result& value, const result& operand, unary_operator op) const {
  // Changing a copy leaves value as it was should the operator throw.
  result outcome = operand;
  switch (op) {
    case unary_operator::negate: outcome.negate(); break;
    case unary_operator::plus: break;
    case unary_operator::logical_not: outcome.logical_not(); break;
    case unary_operator::complement: outcome.complement(); break;
  }
  value = outcome;
}

}  // namespace client
