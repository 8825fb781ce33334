#pragma once

#include <type_traits>

#include "values/integer_arithmetic.h"
#include "values/messages.h"
#include "values/numeric_value.h"

namespace tarvix {
namespace exprion {

// "-": integral promotion, then two's-complement negation in the promoted
// kind; a double changes sign.
struct negate_visitor : boost::static_visitor<numeric_value> {
  template <typename T>
  numeric_value operator()(const T& x) const {
    using P = decltype(+x);
    return numeric_value(wrapping_subtract<P>(0, static_cast<P>(x)));
  }
  numeric_value operator()(const double& x) const { return numeric_value(-x); }
};

// "!": always a long long 1 or 0.
struct logical_not_visitor : boost::static_visitor<numeric_value> {
  template <typename T>
  numeric_value operator()(const T& x) const {
    return numeric_value(static_cast<long long>(x == 0 ? 1 : 0));
  }
};

// "~": defined for the long long kind only.
struct complement_visitor : boost::static_visitor<numeric_value> {
  template <typename T>
  numeric_value operator()(const T&) const {
    Fail(kIllegalOperation);
  }
  numeric_value operator()(const long long& x) const { return numeric_value(~x); }
};

}  // namespace exprion
}  // namespace tarvix
