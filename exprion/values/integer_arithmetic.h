#pragma once

#include <limits>
#include <type_traits>

#include "values/messages.h"

namespace tarvix {
namespace exprion {

// Integer arithmetic that wraps in two's complement like the target's, and
// refuses, instead of faulting, what the processor cannot divide.

template <typename C>
C wrapping_add(C a, C b) {
  if constexpr (std::is_integral<C>::value) {
    using U = std::make_unsigned_t<C>;
    return static_cast<C>(static_cast<U>(a) + static_cast<U>(b));
  } else {
    return a + b;
  }
}

template <typename C>
C wrapping_subtract(C a, C b) {
  if constexpr (std::is_integral<C>::value) {
    using U = std::make_unsigned_t<C>;
    return static_cast<C>(static_cast<U>(a) - static_cast<U>(b));
  } else {
    return a - b;
  }
}

template <typename C>
C wrapping_multiply(C a, C b) {
  if constexpr (std::is_integral<C>::value) {
    using U = std::make_unsigned_t<C>;
    return static_cast<C>(static_cast<U>(a) * static_cast<U>(b));
  } else {
    return a * b;
  }
}

// Quotient truncated toward zero. A zero divisor is refused; so is the
// 32-bit minimum divided by -1, whose quotient has no 32-bit form. The
// 64-bit minimum divided by -1 wraps to itself.
template <typename C>
C checked_divide(C a, C b) {
  if constexpr (std::is_integral<C>::value) {
    if (b == 0) Fail(kDivisionByZero);
    if constexpr (std::is_signed<C>::value) {
      if (b == -1) {
        if (a == std::numeric_limits<C>::min() && sizeof(C) < sizeof(long long)) {
          Fail(kDivisionOverflow);
        }
        return wrapping_subtract<C>(0, a);
      }
    }
  }
  return a / b;
}

// Remainder of the truncating division: sign of the dividend. A zero
// divisor is refused; any number modulo -1 is 0.
template <typename C>
C checked_remainder(C a, C b) {
  if (b == 0) Fail(kDivisionByZero);
  if constexpr (std::is_signed<C>::value) {
    if (b == -1) return 0;
  }
  return a % b;
}

// Shift counts are the low 8 bits of the count operand (0-255); a count as
// wide as the number or wider shifts everything out: 0, or -1 for a
// negative number shifted right.
template <typename P>
P shift_left(P x, long long count_operand) {
  unsigned count = static_cast<unsigned>(count_operand) & 0xFFu;
  if (count >= sizeof(P) * 8) return 0;
  using U = std::make_unsigned_t<P>;
  return static_cast<P>(static_cast<U>(x) << count);
}

template <typename P>
P shift_right(P x, long long count_operand) {
  unsigned count = static_cast<unsigned>(count_operand) & 0xFFu;
  if (count >= sizeof(P) * 8) {
    if constexpr (std::is_signed<P>::value) {
      if (x < 0) return static_cast<P>(-1);
    }
    return 0;
  }
  return static_cast<P>(x >> count);
}

}  // namespace exprion
}  // namespace tarvix
