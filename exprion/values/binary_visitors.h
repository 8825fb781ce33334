#pragma once

#include <type_traits>
#include <utility>

#include "values/integer_arithmetic.h"
#include "values/messages.h"
#include "values/numeric_value.h"

namespace tarvix {
namespace exprion {

// The two-operand operators on plain numbers, one visitor per operator,
// applied with boost::apply_visitor(visitor, left, right). They follow C's
// usual arithmetic conversions for the nine kinds: the common kind of two
// kinds is what C++ gives for the sum of the two types (bool and the 8- and
// 16-bit kinds promote to int; then double, long long, unsigned int, int).

template <typename L, typename R>
using common_kind_t = decltype(std::declval<L>() + std::declval<R>());

enum class arithmetic_operator { plus, minus, multiplies, divides };

template <arithmetic_operator Op>
struct arithmetic_visitor : boost::static_visitor<numeric_value> {
  template <typename L, typename R>
  numeric_value operator()(const L& l, const R& r) const {
    using C = common_kind_t<L, R>;
    C a = static_cast<C>(l);
    C b = static_cast<C>(r);
    switch (Op) {
      case arithmetic_operator::plus: return numeric_value(wrapping_add(a, b));
      case arithmetic_operator::minus: return numeric_value(wrapping_subtract(a, b));
      case arithmetic_operator::multiplies: return numeric_value(wrapping_multiply(a, b));
      case arithmetic_operator::divides: return numeric_value(checked_divide(a, b));
    }
    return numeric_value();
  }
};

using plus_visitor = arithmetic_visitor<arithmetic_operator::plus>;
using minus_visitor = arithmetic_visitor<arithmetic_operator::minus>;
using multiplies_visitor = arithmetic_visitor<arithmetic_operator::multiplies>;
using divides_visitor = arithmetic_visitor<arithmetic_operator::divides>;

enum class comparison_operator { less, less_equal, greater, greater_equal, equal_to, not_equal_to };

template <comparison_operator Op>
struct comparison_visitor : boost::static_visitor<numeric_value> {
  template <typename L, typename R>
  numeric_value operator()(const L& l, const R& r) const {
    using C = common_kind_t<L, R>;
    C a = static_cast<C>(l);
    C b = static_cast<C>(r);
    switch (Op) {
      case comparison_operator::less: return numeric_value(a < b);
      case comparison_operator::less_equal: return numeric_value(a <= b);
      case comparison_operator::greater: return numeric_value(a > b);
      case comparison_operator::greater_equal: return numeric_value(a >= b);
      case comparison_operator::equal_to: return numeric_value(a == b);
      case comparison_operator::not_equal_to: return numeric_value(a != b);
    }
    return numeric_value();
  }
};

using less_visitor = comparison_visitor<comparison_operator::less>;
using less_equal_visitor = comparison_visitor<comparison_operator::less_equal>;
using greater_visitor = comparison_visitor<comparison_operator::greater>;
using greater_equal_visitor = comparison_visitor<comparison_operator::greater_equal>;
using equal_to_visitor = comparison_visitor<comparison_operator::equal_to>;
using not_equal_to_visitor = comparison_visitor<comparison_operator::not_equal_to>;

// Each operand is tested against zero in its own kind; no common kind.
struct logical_and_visitor : boost::static_visitor<numeric_value> {
  template <typename L, typename R>
  numeric_value operator()(const L& l, const R& r) const {
    return numeric_value(l != 0 && r != 0);
  }
};

struct logical_or_visitor : boost::static_visitor<numeric_value> {
  template <typename L, typename R>
  numeric_value operator()(const L& l, const R& r) const {
    return numeric_value(l != 0 || r != 0);
  }
};

// "%", "<<", ">>", "&", "|", "^": integers only; a double on either side is
// refused. Remainder and the bitwise operators work in the common kind, a
// shift in the promoted kind of its left operand, counting by the low 8 bits
// of the right operand.
enum class integer_operator { modulus, shift_left, shift_right, bitwise_and, bitwise_or, bitwise_xor };

template <integer_operator Op>
struct integer_visitor : boost::static_visitor<numeric_value> {
  template <typename L, typename R>
  numeric_value operator()(const L& l, const R& r) const {
    if constexpr (std::is_floating_point<L>::value || std::is_floating_point<R>::value) {
      Fail(kIllegalOperation);
    } else if constexpr (Op == integer_operator::shift_left) {
      using P = decltype(+l);
      return numeric_value(shift_left<P>(l, static_cast<long long>(r)));
    } else if constexpr (Op == integer_operator::shift_right) {
      using P = decltype(+l);
      return numeric_value(shift_right<P>(l, static_cast<long long>(r)));
    } else {
      using C = common_kind_t<L, R>;
      C a = static_cast<C>(l);
      C b = static_cast<C>(r);
      switch (Op) {
        case integer_operator::modulus: return numeric_value(checked_remainder(a, b));
        case integer_operator::bitwise_and: return numeric_value(static_cast<C>(a & b));
        case integer_operator::bitwise_or: return numeric_value(static_cast<C>(a | b));
        case integer_operator::bitwise_xor: return numeric_value(static_cast<C>(a ^ b));
        default: break;
      }
      return numeric_value();
    }
  }
};

using modulus_visitor = integer_visitor<integer_operator::modulus>;
using shift_left_visitor = integer_visitor<integer_operator::shift_left>;
using shift_right_visitor = integer_visitor<integer_operator::shift_right>;
using bitwise_and_visitor = integer_visitor<integer_operator::bitwise_and>;
using bitwise_or_visitor = integer_visitor<integer_operator::bitwise_or>;
using bitwise_xor_visitor = integer_visitor<integer_operator::bitwise_xor>;

}  // namespace exprion
}  // namespace tarvix
