#pragma once

#include <type_traits>

#include "values/integer_arithmetic.h"
#include "values/messages.h"
#include "values/numeric_value.h"

namespace tarvix {
namespace exprion {

// Applies a scaled pointer offset to the left value: an integer kind is
// widened to long long and gives a long long, a double gives a double.
enum class offset_operator { plus, minus, multiplies, divides, modulus };

template <offset_operator Op>
struct offset_visitor : boost::static_visitor<numeric_value> {
  explicit offset_visitor(const long long& offset) : d(offset) {}
  const long long& d;

  template <typename T>
  numeric_value operator()(const T& x) const {
    if constexpr (std::is_floating_point<T>::value) {
      return numeric_value(Apply<double>(x, static_cast<double>(d)));
    } else {
      return numeric_value(Apply<long long>(static_cast<long long>(x), d));
    }
  }

 private:
  template <typename C>
  static C Apply(C x, C y) {
    switch (Op) {
      case offset_operator::plus: return wrapping_add(x, y);
      case offset_operator::minus: return wrapping_subtract(x, y);
      case offset_operator::multiplies: return wrapping_multiply(x, y);
      case offset_operator::divides: return checked_divide(x, y);
      case offset_operator::modulus:
        if constexpr (std::is_floating_point<C>::value) {
          Fail(kIllegalOperation);
        } else {
          return checked_remainder(x, y);
        }
    }
    return x;
  }
};

using offset_plus_visitor = offset_visitor<offset_operator::plus>;
using offset_minus_visitor = offset_visitor<offset_operator::minus>;
using offset_multiplies_visitor = offset_visitor<offset_operator::multiplies>;
using offset_divides_visitor = offset_visitor<offset_operator::divides>;
using offset_modulus_visitor = offset_visitor<offset_operator::modulus>;

}  // namespace exprion
}  // namespace tarvix
