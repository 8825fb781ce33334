#include "values/numeric_value.h"

#include <type_traits>

#include "values/messages.h"

namespace tarvix {
namespace exprion {
namespace {

struct truth_visitor : boost::static_visitor<bool> {
  template <typename T>
  bool operator()(const T& x) const {
    return x != 0;
  }
};

struct is_integer_visitor : boost::static_visitor<bool> {
  template <typename T>
  bool operator()(const T&) const {
    return std::is_integral<T>::value && !std::is_same<T, bool>::value;
  }
};

struct widen_visitor : boost::static_visitor<long long> {
  template <typename T>
  long long operator()(const T& x) const {
    if constexpr (std::is_floating_point<T>::value) {
      FailSilently();
    } else {
      return static_cast<long long>(x);
    }
  }
};

}  // namespace

bool is_true(const numeric_value& v) {
  return boost::apply_visitor(truth_visitor(), v);
}

bool is_integer(const numeric_value& v) {
  return boost::apply_visitor(is_integer_visitor(), v);
}

long long widen_to_long_long(const numeric_value& v) {
  return boost::apply_visitor(widen_visitor(), v);
}

}  // namespace exprion
}  // namespace tarvix
