// Every operator over every ordered pair of value kinds, checked against
// what the host compiler computes for the same C types. This file is built
// with -fwrapv so that the compiler's own signed arithmetic wraps as the
// evaluator's does.
#include "values/binary_visitors.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace tarvix {
namespace exprion {
namespace {

std::vector<numeric_value> Samples() {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  return {
      false, true,
      static_cast<signed char>(-128), static_cast<signed char>(-1), static_cast<signed char>(0),
      static_cast<signed char>(7),
      static_cast<unsigned char>(0), static_cast<unsigned char>(200), static_cast<unsigned char>(255),
      static_cast<short>(-32768), static_cast<short>(-7), static_cast<short>(300),
      static_cast<unsigned short>(0), static_cast<unsigned short>(3), static_cast<unsigned short>(65535),
      INT_MIN, -7, 0, 2, 31, INT_MAX,
      0u, 2u, 33u, 4294967295u,
      LLONG_MIN, -7LL, 0LL, 3LL, 63LL, 4294967296LL, LLONG_MAX,
      -0.0, 0.5, -2.5, 7.0, nan, inf,
  };
}

std::string Describe(const numeric_value& v) {
  std::ostringstream out;
  out << "kind " << v.which() << " ";
  if (v.which() == kind_signed_char || v.which() == kind_unsigned_char) {
    out << widen_to_long_long(v);
  } else {
    out << v;
  }
  return out.str();
}

bool Same(const numeric_value& a, const numeric_value& b) {
  if (a.which() != b.which()) return false;
  if (a.which() == kind_double) {
    double x = boost::get<double>(a);
    double y = boost::get<double>(b);
    if (std::isnan(x) || std::isnan(y)) return std::isnan(x) && std::isnan(y);
    return x == y && std::signbit(x) == std::signbit(y);
  }
  return a == b;
}

// What C gives for one operator, or nothing where C has no defined answer
// (those cases have tests of their own below). `refused` marks the pairs
// the evaluator must refuse.
struct oracle_answer {
  std::optional<numeric_value> value;
  bool refused = false;
};

enum class op {
  plus, minus, multiplies, divides, modulus, shift_left, shift_right, bitwise_and, bitwise_or,
  bitwise_xor, less, less_equal, greater, greater_equal, equal_to, not_equal_to, logical_and,
  logical_or,
};

template <typename T>
constexpr bool is_double = std::is_floating_point<T>::value;

template <typename T>
bool IsMinimum(T x) {
  if constexpr (std::is_signed<T>::value && std::is_integral<T>::value) {
    return x == std::numeric_limits<T>::min();
  } else {
    return false;
  }
}

struct oracle : boost::static_visitor<oracle_answer> {
  explicit oracle(op o) : which(o) {}
  op which;

  template <typename L, typename R>
  oracle_answer operator()(const L& a, const R& b) const {
    using C = decltype(a + b);
    switch (which) {
      case op::plus: return {numeric_value(a + b)};
      case op::minus: return {numeric_value(a - b)};
      case op::multiplies: return {numeric_value(a * b)};
      case op::divides:
        if constexpr (!is_double<C>) {
          if (b == 0 || (static_cast<C>(b) == static_cast<C>(-1) && IsMinimum(static_cast<C>(a)))) return {};
        }
        return {numeric_value(a / b)};
      case op::less: return {numeric_value(a < b)};
      case op::less_equal: return {numeric_value(a <= b)};
      case op::greater: return {numeric_value(a > b)};
      case op::greater_equal: return {numeric_value(a >= b)};
      case op::equal_to: return {numeric_value(a == b)};
      case op::not_equal_to: return {numeric_value(a != b)};
      case op::logical_and: return {numeric_value(a && b)};
      case op::logical_or: return {numeric_value(a || b)};
      default: break;
    }
    if constexpr (is_double<L> || is_double<R>) {
      oracle_answer refused;
      refused.refused = true;
      return refused;
    } else {
      using P = decltype(+a);
      switch (which) {
        case op::modulus:
          if (b == 0 || (static_cast<C>(b) == static_cast<C>(-1) && IsMinimum(static_cast<C>(a)))) return {};
          return {numeric_value(a % b)};
        case op::shift_left:
        case op::shift_right: {
          long long count = static_cast<long long>(b);
          if (count < 0 || count >= static_cast<long long>(sizeof(P) * 8)) return {};
          return {numeric_value(which == op::shift_left ? P(a << b) : P(a >> b))};
        }
        case op::bitwise_and: return {numeric_value(a & b)};
        case op::bitwise_or: return {numeric_value(a | b)};
        case op::bitwise_xor: return {numeric_value(a ^ b)};
        default: break;
      }
      return {};
    }
  }
};

using apply_function = std::function<numeric_value(const numeric_value&, const numeric_value&)>;

template <typename Visitor>
apply_function Apply() {
  return [](const numeric_value& a, const numeric_value& b) {
    return boost::apply_visitor(Visitor(), a, b);
  };
}

struct operator_row {
  op which;
  const char* text;
  apply_function apply;
};

std::vector<operator_row> Operators() {
  return {
      {op::plus, "+", Apply<plus_visitor>()},
      {op::minus, "-", Apply<minus_visitor>()},
      {op::multiplies, "*", Apply<multiplies_visitor>()},
      {op::divides, "/", Apply<divides_visitor>()},
      {op::modulus, "%", Apply<modulus_visitor>()},
      {op::shift_left, "<<", Apply<shift_left_visitor>()},
      {op::shift_right, ">>", Apply<shift_right_visitor>()},
      {op::bitwise_and, "&", Apply<bitwise_and_visitor>()},
      {op::bitwise_or, "|", Apply<bitwise_or_visitor>()},
      {op::bitwise_xor, "^", Apply<bitwise_xor_visitor>()},
      {op::less, "<", Apply<less_visitor>()},
      {op::less_equal, "<=", Apply<less_equal_visitor>()},
      {op::greater, ">", Apply<greater_visitor>()},
      {op::greater_equal, ">=", Apply<greater_equal_visitor>()},
      {op::equal_to, "==", Apply<equal_to_visitor>()},
      {op::not_equal_to, "!=", Apply<not_equal_to_visitor>()},
      {op::logical_and, "&&", Apply<logical_and_visitor>()},
      {op::logical_or, "||", Apply<logical_or_visitor>()},
  };
}

TEST(BinaryVisitorsTest, EveryPairOfKindsComputesAsC) {
  std::vector<numeric_value> samples = Samples();
  int checked = 0;
  for (const operator_row& row : Operators()) {
    for (const numeric_value& a : samples) {
      for (const numeric_value& b : samples) {
        oracle_answer expected = boost::apply_visitor(oracle(row.which), a, b);
        std::string where = Describe(a) + " " + row.text + " " + Describe(b);
        if (expected.refused) {
          try {
            row.apply(a, b);
            ADD_FAILURE() << where << " was not refused";
          } catch (const char* message) {
            EXPECT_STREQ("illegal operation", message) << where;
          }
          continue;
        }
        if (!expected.value) continue;
        numeric_value got = row.apply(a, b);
        EXPECT_TRUE(Same(*expected.value, got))
            << where << ": expected " << Describe(*expected.value) << ", got " << Describe(got);
        ++checked;
      }
    }
  }
  EXPECT_GT(checked, 20000);
}

struct edge_case {
  const char* what;
  numeric_value left;
  apply_function apply;
  numeric_value right;
  numeric_value expected;
};

TEST(BinaryVisitorsTest, ShiftCountsAreTheLowEightBits) {
  const edge_case cases[] = {
      {"1 << 63", 1LL, Apply<shift_left_visitor>(), 63LL, LLONG_MIN},
      {"1 << 64", 1LL, Apply<shift_left_visitor>(), 64LL, 0LL},
      {"1 << 256", 1LL, Apply<shift_left_visitor>(), 256LL, 1LL},
      {"1 << -1", 1LL, Apply<shift_left_visitor>(), -1LL, 0LL},
      {"-8 >> 1", -8LL, Apply<shift_right_visitor>(), 1LL, -4LL},
      {"-8 >> 100", -8LL, Apply<shift_right_visitor>(), 100LL, -1LL},
      {"8 >> 100", 8LL, Apply<shift_right_visitor>(), 100LL, 0LL},
      {"-1 >> 200", -1LL, Apply<shift_right_visitor>(), 200LL, -1LL},
      {"int 1 << 32", 1, Apply<shift_left_visitor>(), 32, 0},
      {"int -1 >> 40", -1, Apply<shift_right_visitor>(), 40, -1},
      {"unsigned 4294967295 >> 32", 4294967295u, Apply<shift_right_visitor>(), 32, 0u},
      {"signed char 1 << long long 3", static_cast<signed char>(1), Apply<shift_left_visitor>(), 3LL, 8},
      {"int 1 << 31", 1, Apply<shift_left_visitor>(), 31, INT_MIN},
  };
  for (const edge_case& c : cases) {
    EXPECT_TRUE(Same(c.expected, c.apply(c.left, c.right))) << c.what;
  }
}

TEST(BinaryVisitorsTest, QuotientsWithoutAnAnswerAreRefusedWithAMessage) {
  struct refusal {
    const char* what;
    numeric_value left;
    apply_function apply;
    numeric_value right;
    const char* message;
  };
  const refusal cases[] = {
      {"int / 0", 5, Apply<divides_visitor>(), 0, "division by zero"},
      {"unsigned / 0", 5u, Apply<divides_visitor>(), false, "division by zero"},
      {"long long / 0", 5LL, Apply<divides_visitor>(), static_cast<signed char>(0), "division by zero"},
      {"long long % 0", 5LL, Apply<modulus_visitor>(), 0LL, "division by zero"},
      {"int % 0", 5, Apply<modulus_visitor>(), static_cast<short>(0), "division by zero"},
      {"INT_MIN / -1", INT_MIN, Apply<divides_visitor>(), static_cast<signed char>(-1), "division overflow"},
  };
  for (const refusal& c : cases) {
    try {
      c.apply(c.left, c.right);
      ADD_FAILURE() << c.what << " was not refused";
    } catch (const char* message) {
      EXPECT_STREQ(c.message, message) << c.what;
    }
  }
  EXPECT_TRUE(Same(numeric_value(LLONG_MIN), Apply<divides_visitor>()(LLONG_MIN, -1LL)));
  EXPECT_TRUE(Same(numeric_value(0LL), Apply<modulus_visitor>()(LLONG_MIN, -1LL)));
  EXPECT_TRUE(Same(numeric_value(0), Apply<modulus_visitor>()(INT_MIN, -1)));
  double inf = std::numeric_limits<double>::infinity();
  EXPECT_TRUE(Same(numeric_value(inf), Apply<divides_visitor>()(1.0, 0.0)));
}

}  // namespace
}  // namespace exprion
}  // namespace tarvix
