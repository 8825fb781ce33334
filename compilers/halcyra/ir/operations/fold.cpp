/*
 * Computes operators on constants whose kind, integer or double, is known only at run time. Each
 * two-operand fold except the logical ones passes its operator to one of three helpers: Arithmetic
 * keeps the kind, Comparison turns the outcome into an integer, and IntegerOnly throws on doubles.
 * The helpers choose the integer path when both sides are integers, so a fold's lambda sees two
 * operands of one type. The logical folds reduce each side to a truth value instead. No state is
 * kept between calls.
 */
#include "ir/operations/fold.h"

#include <limits>
#include <string>

namespace tarvix {
namespace halcyra {

namespace {

// Wrapping arithmetic: computed on the unsigned type, where overflow is
// defined, and brought back.
int64_t Wrap(uint64_t value) { return int64_t(value); }
// Conversion to unsigned is modulo 2^64, so -1 becomes the all-ones word and Wrap brings it back
// as -1.
uint64_t U(int64_t value) { return uint64_t(value); }
// The count a shift uses: its low six bits.
unsigned ShiftCount(int64_t count) { return unsigned(U(count) & 63); }

// Its magnitude, 2^63, does not fit an int64_t, so dividing it by -1 overflows; fold_div tests for
// that pair.
constexpr int64_t kMin = std::numeric_limits<int64_t>::min();

// One handler for integers and one for doubles; a pair with a double
// converts the integer side to the nearest double.
template <typename IntOp, typename DoubleOp>
const_value Arithmetic(const const_value& a, const const_value& b, IntOp int_op,
                       DoubleOp double_op) {
  // Given a pointer, boost::get answers null when the variant holds another type, so ia and ib
  // also tell which sides are integers.
  const int64_t* ia = boost::get<int64_t>(&a);
  const int64_t* ib = boost::get<int64_t>(&b);
  if (ia && ib) return const_value(int_op(*ia, *ib));
  double da = ia ? double(*ia) : boost::get<double>(a);
  double db = ib ? double(*ib) : boost::get<double>(b);
  return const_value(double_op(da, db));
}

// Integers only; a double on either side throws the text.
template <typename IntOp>
const_value IntegerOnly(const const_value& a, const const_value& b, const char* refusal,
                        IntOp int_op) {
  const int64_t* ia = boost::get<int64_t>(&a);
  const int64_t* ib = boost::get<int64_t>(&b);
  // One double is enough to refuse, even if its value is whole: 5.0 % 2 throws.
  if (!ia || !ib) throw std::string(refusal);
  return const_value(int_op(*ia, *ib));
}

// Comparisons answer the integer 0 or 1; the double comparison answers
// false for a NaN, as the operators of the host do.
template <typename Compare>
const_value Comparison(const const_value& a, const const_value& b, Compare compare) {
  const int64_t* ia = boost::get<int64_t>(&a);
  const int64_t* ib = boost::get<int64_t>(&b);
  if (ia && ib) return const_value(int64_t(compare(*ia, *ib) ? 1 : 0));
  // Converting can round a large integer: 9007199254740993 becomes 9007199254740992.0 and compares
  // equal to that double.
  double da = ia ? double(*ia) : boost::get<double>(a);
  double db = ib ? double(*ib) : boost::get<double>(b);
  return const_value(int64_t(compare(da, db) ? 1 : 0));
}

// Both 0.0 and -0.0 are false, since they compare equal to zero.
bool IsTrue(const const_value& value) {
  if (const int64_t* i = boost::get<int64_t>(&value)) return *i != 0;
  return boost::get<double>(value) != 0.0;  // a NaN counts as true
}

const char kBinaryRefusal[] = "binary operations on floating types are not valid";
const char kShiftRefusal[] = "shift operations on floating types are not valid";

}  // namespace

const_value fold_add(const const_value& a, const const_value& b) {
  // The largest value plus 1 gives the most negative one, where signed addition would be
  // undefined.
  return Arithmetic(a, b, [](int64_t x, int64_t y) { return Wrap(U(x) + U(y)); },
                    [](double x, double y) { return x + y; });
}

const_value fold_sub(const const_value& a, const const_value& b) {
  return Arithmetic(a, b, [](int64_t x, int64_t y) { return Wrap(U(x) - U(y)); },
                    [](double x, double y) { return x - y; });
}

const_value fold_mul(const const_value& a, const const_value& b) {
  return Arithmetic(a, b, [](int64_t x, int64_t y) { return Wrap(U(x) * U(y)); },
                    [](double x, double y) { return x * y; });
}

// Only an integer pair is checked for a zero divisor. With a double on either side the host's
// division decides.
const_value fold_div(const const_value& a, const const_value& b) {
  // The lowering refuses a zero divisor before folding; the most negative
  // value divided by -1 wraps to itself instead of trapping.
  return Arithmetic(a, b,
                    [](int64_t x, int64_t y) -> int64_t {
                      if (y == 0) throw std::string("division by zero");
                      if (x == kMin && y == -1) return kMin;
                      // Rounds toward zero: -7 / 2 is -3, which goes with the remainder -1 from
                      // fold_rem.
                      return x / y;
                    },
                    [](double x, double y) { return x / y; });
}

const_value fold_rem(const const_value& a, const const_value& b) {
  return IntegerOnly(a, b, "remainder operation on floating types is not valid",
                     [](int64_t x, int64_t y) -> int64_t {
                       if (y == 0) throw std::string("division by zero");
                       // Any integer leaves 0 when divided by -1. Answering without dividing
                       // avoids the overflow of the most negative value % -1, which is undefined.
                       if (y == -1) return 0;
                       return x % y;
                     });
}

const_value fold_bitwiseand(const const_value& a, const const_value& b) {
  return IntegerOnly(a, b, kBinaryRefusal, [](int64_t x, int64_t y) { return x & y; });
}

const_value fold_bitwiseor(const const_value& a, const const_value& b) {
  return IntegerOnly(a, b, kBinaryRefusal, [](int64_t x, int64_t y) { return x | y; });
}

const_value fold_bitwisexor(const const_value& a, const const_value& b) {
  return IntegerOnly(a, b, kBinaryRefusal, [](int64_t x, int64_t y) { return x ^ y; });
}

const_value fold_leftshift(const const_value& a, const const_value& b) {
  // The count is masked, not refused: 64 shifts by 0, 65 by 1 and -1 by 63. Unmasked, a count of
  // 64 or more would be undefined in C++.
  return IntegerOnly(a, b, kShiftRefusal,
                     [](int64_t x, int64_t y) { return Wrap(U(x) << ShiftCount(y)); });
}

const_value fold_rightshift(const const_value& a, const const_value& b) {
  // Arithmetic: the sign bit comes in.
  return IntegerOnly(a, b, kShiftRefusal, [](int64_t x, int64_t y) {
    unsigned n = ShiftCount(y);
    // Shifting the complement brings in zeros, which the second complement turns into ones. For -8
    // >> 1, ~-8 is 7, 7 >> 1 is 3 and ~3 is -4. The result does not depend on how the host shifts
    // negative numbers.
    return x < 0 ? Wrap(~(~U(x) >> n)) : Wrap(U(x) >> n);
  });
}

const_value fold_equ(const const_value& a, const const_value& b) {
  // The lambda is generic because Comparison calls it with two integers or with two doubles.
  return Comparison(a, b, [](auto x, auto y) { return x == y; });
}

const_value fold_nequ(const const_value& a, const const_value& b) {
  // The one comparison that answers 1 for a NaN, even against itself.
  return Comparison(a, b, [](auto x, auto y) { return x != y; });
}

const_value fold_less(const const_value& a, const const_value& b) {
  return Comparison(a, b, [](auto x, auto y) { return x < y; });
}

const_value fold_lessequ(const const_value& a, const const_value& b) {
  return Comparison(a, b, [](auto x, auto y) { return x <= y; });
}

const_value fold_more(const const_value& a, const const_value& b) {
  return Comparison(a, b, [](auto x, auto y) { return x > y; });
}

const_value fold_moreequ(const const_value& a, const const_value& b) {
  return Comparison(a, b, [](auto x, auto y) { return x >= y; });
}

const_value fold_logicaland(const const_value& a, const const_value& b) {
  return const_value(int64_t(IsTrue(a) && IsTrue(b) ? 1 : 0));
}

const_value fold_logicalor(const const_value& a, const const_value& b) {
  bool left = IsTrue(a);
  bool right = IsTrue(b);  // both are looked at: the values are known
  return const_value(int64_t(left || right ? 1 : 0));
}

const_value fold_negation(const const_value& a) {
  // Subtracting on the unsigned type lets the most negative value negate to itself.
  if (const int64_t* i = boost::get<int64_t>(&a)) return const_value(Wrap(0 - U(*i)));
  return const_value(-boost::get<double>(a));
}

const_value fold_bitwisenot(const const_value& a) {
  const int64_t* i = boost::get<int64_t>(&a);
  if (!i) throw std::string("complement operation on floating types is not valid");
  return const_value(~*i);
}

const_value fold_scale(const const_value& a, int64_t factor) {
  // Wraps as fold_mul does; a double value takes the factor as a double, so 1.5 scaled by 2 is
  // 3.0.
  if (const int64_t* i = boost::get<int64_t>(&a)) return const_value(Wrap(U(*i) * U(factor)));
  return const_value(boost::get<double>(a) * double(factor));
}

const_value fold_shift_left_by(const const_value& a, int64_t count) {
  const int64_t* i = boost::get<int64_t>(&a);
  if (!i) throw std::string(kShiftRefusal);
  // The count is masked as in fold_leftshift; 5 shifted by 3 gives 40.
  return const_value(Wrap(U(*i) << ShiftCount(count)));
}

}  // namespace halcyra
}  // namespace tarvix
