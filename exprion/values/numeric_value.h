#pragma once

#include <boost/variant.hpp>

namespace tarvix {
namespace exprion {

// The number of a value. The order of the alternatives is the kind number
// every dispatch of the evaluator keys on; do not reorder.
using numeric_value = boost::variant<bool, signed char, unsigned char, short,
                                     unsigned short, int, unsigned int,
                                     long long, double>;

enum value_kind {
  kind_bool = 0,
  kind_signed_char,
  kind_unsigned_char,
  kind_short,
  kind_unsigned_short,
  kind_int,
  kind_unsigned_int,
  kind_long_long,
  kind_double,
};

inline value_kind kind_of(const numeric_value& v) {
  return static_cast<value_kind>(v.which());
}

// Not zero (a double: unequal to 0.0, so a NaN is true).
bool is_true(const numeric_value& v);
// The seven integer kinds; bool and double are not integers here.
bool is_integer(const numeric_value& v);
// An integer kind as a 64-bit number by its own signedness; bool counts as
// 0 or 1. A double cannot be widened and fails without a message.
long long widen_to_long_long(const numeric_value& v);

}  // namespace exprion
}  // namespace tarvix
