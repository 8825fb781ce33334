// What an operator computes on the PIC, worked out on the host: C's
// promotions and conversions at the PIC widths (char 8, int 16, long 32),
// the value converted to the wanted type, a condition true when the value is
// not 0. The code selection is judged against it.
//
// Where the generated code is meant to answer otherwise, the difference is
// named here and nowhere else:
// - kMathematicalCompare: '==' and '!=' of operands narrower than 32 bits compares
//   their mathematical values; C would convert a negative int to unsigned
//   int against an unsigned int (so a signed char -1 is not 0xFFFF).
// - kWideResult: a value result wider than C's type is computed at the
//   result's width, each operand extended by its own signedness (the
//   complement of an unsigned int into a long has its upper bytes set).
// - kMathematicalCompare also for '<' and '<=' at every width, and for the
//   truth of a '-' of operands narrower than 32 bits (the values differ): a negative long is
//   less than any unsigned long, and folded constants answer the same.
// - kBitAgainstConstant: '==' and '!=' of a bit variable with a constant
//   compare the bit with the constant's lowest bit (a bit equals 3 when
//   set).
// - kConstantSumAt32: a condition on the sum or exclusive or of two
//   constants is decided at 32 bits (an unsigned int 0xFFFF + 1 is true).
// - kShiftCount: '>>' (left the count, right the value) with a count
//   outside 0 .. width - 1: a variable count shifts the value, extended to
//   the wider of value and result, by its low byte (all passes leave the
//   sign fill); a 16- or 32-bit count of 256 or more gives the sign fill at
//   once, and as a condition is false, or true when the count is signed and
//   negative. Two constants shift by the count's low five bits.
//   '<<' likewise: a variable count shifts by its low byte, a 16- or 32-bit
//   count of 256 or more gives 0 (false), two constants shift by the count's
//   low five bits; and a negative value keeps its sign: after one pass or
//   more the top bit of the working width (the result's, 32 bits for a
//   condition) is set again. '<<=' shifts the destination by a plain left
//   shift (a negative one is left to the bits, as the PIC shifts them).
#pragma once

#include <cstdint>

namespace tarvix {
namespace ardix {

// A value of a PIC integer type, already at its width.
struct PicValue {
  int64_t value;
  int bits;
  bool is_signed;
  bool constant = false;
};

enum class CheckOp : uint8_t {
  kAnd, kAndassign, kAssign, kComp, kEqu, kNequ, kLand, kLor, kLxor,
  kLnot, kNeg, kMinusminus, kLess, kLessequ, kMinus, kMinusassign,
  kPlus, kPlusplus, kOr, kXor, kRshift, kPlusassign, kOrassign, kXorassign, kRshiftassign,
  kLshift, kLshiftassign,
};
enum class CheckForm : uint8_t { kNone, kCondition, kValue };

// The differences from plain C that the reference applies.
enum ReferenceRule : uint8_t {
  kMathematicalCompare = 1,
  kWideResult = 2,
  kBitAgainstConstant = 4,
  kConstantSumAt32 = 0x40,
  kShiftCount = 0x80,
};

struct PicAnswer {
  // The value converted to the result type (value results), or 1/0 (a
  // condition).
  int64_t result = 0;
  // The destination's new value for the assignments.
  bool writes = false;
  int64_t destination = 0;
  // The rules of the list above that decided the answer.
  uint8_t rules = 0;
};

// `left` and `right` in slot order: for the assignments the value and the
// destination; `right` is not read for the one-operand operators ('--'
// and '++' write `left`).
PicAnswer PicReference(CheckOp op, PicValue left, PicValue right, CheckForm form,
                       int result_bits, bool result_signed);

// `value` cut to `bits` and extended by `is_signed`.
int64_t PicAtWidth(int64_t value, int bits, bool is_signed);

}  // namespace ardix
}  // namespace tarvix
