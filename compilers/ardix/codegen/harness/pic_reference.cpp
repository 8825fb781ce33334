/*
 * Works out on the host, in 64-bit arithmetic, what one operator must yield for operands of up to
 * 32 bits. The switch in PicReference brings the operands to their common C type, computes there
 * and cuts the outcome back to that type's width. Where a named rule departs from C, the case then
 * replaces the value or records the rule bit. The shared tail turns the value into a truth value
 * or a converted result. Nothing is kept between calls, so an answer depends on the arguments
 * alone.
 */
#include "codegen/harness/pic_reference.h"

#include <algorithm>

namespace tarvix {
namespace ardix {

namespace {

// A width and signedness without a value; the value travels separately as an int64_t already
// extended to match.
struct CType {
  int bits;
  bool is_signed;
};

// Integer promotion: char and unsigned char become int.
CType Promote(PicValue v) { return v.bits < 16 ? CType{16, true} : CType{v.bits, v.is_signed}; }

// The usual arithmetic conversions of two promoted operands.
CType Common(PicValue a, PicValue b) {
  CType x = Promote(a), y = Promote(b);
  int bits = std::max(x.bits, y.bits);
  bool is_signed;
  // At equal widths one unsigned operand makes the type unsigned, so int -1 beside unsigned int 1
  // is read as 65535. At different widths the wider operand alone decides.
  if (x.bits == y.bits)
    is_signed = x.is_signed && y.is_signed;
  else if (x.bits > y.bits)
    is_signed = x.is_signed;  // a long holds every unsigned int
  else
    is_signed = y.is_signed;
  return {bits, is_signed};
}

int64_t In(PicValue v, CType t) { return PicAtWidth(v.value, t.bits, t.is_signed); }

}  // namespace

int64_t PicAtWidth(int64_t value, int bits, bool is_signed) {
  // A shift by 64 would be undefined on the host, so such widths, and those of 0 or less, hand the
  // value back unchanged.
  if (bits <= 0 || bits >= 64) return value;
  uint64_t mask = (uint64_t(1) << bits) - 1;
  uint64_t v = uint64_t(value) & mask;
  // Copies the sign bit into all higher bits: 200 at 8 bits is 0xC8 with bit 7 set, so signed it
  // becomes -56, while unsigned it stays 200.
  if (is_signed && ((v >> (bits - 1)) & 1)) v |= ~mask;
  return int64_t(v);
}

// The operands must already fit their widths, because several cases use the raw values without
// cutting them first. A value result needs a result_bits of at least 1.
PicAnswer PicReference(CheckOp op, PicValue left, PicValue right, CheckForm form,
                       int result_bits, bool result_signed) {
  PicAnswer a;
  int64_t value = 0;  // in the C type `type`
  CType type{16, true};
  switch (op) {
    case CheckOp::kAnd: {
      type = Common(left, right);
      value = PicAtWidth(In(left, type) & In(right, type), type.bits, type.is_signed);
      // The raw operands replace the C value only when the result is wider than the C type. The
      // rule is recorded even if both ways agree, so the bit means the rule applied, not that the
      // answer changed.
      if (form == CheckForm::kValue && result_bits > type.bits) {
        value = left.value & right.value;
        a.rules |= kWideResult;
      }
      break;
    }
    case CheckOp::kComp: {
      type = Promote(left);
      value = PicAtWidth(~In(left, type), type.bits, type.is_signed);
      if (form == CheckForm::kValue && result_bits > type.bits) {
        value = ~left.value;
        a.rules |= kWideResult;
      }
      break;
    }
    case CheckOp::kNeg: {
      type = Promote(left);
      value = PicAtWidth(-In(left, type), type.bits, type.is_signed);
      // Negating unsigned int 1 gives 65535 at 16 bits; for a 32-bit result the raw -1 is kept
      // instead and ends as 0xFFFFFFFF.
      if (form == CheckForm::kValue && result_bits > type.bits) {
        value = -left.value;
        a.rules |= kWideResult;
      }
      break;
    }
    case CheckOp::kLnot:
      value = left.value == 0;
      break;
    case CheckOp::kMinus: {
      // `right` is the minuend
      type = Common(left, right);
      value = PicAtWidth(In(right, type) - In(left, type), type.bits, type.is_signed);
      if (form == CheckForm::kValue && result_bits > type.bits) {
        value = right.value - left.value;
        a.rules |= kWideResult;
      }
      // Must follow the cut above, since it compares that truth with the mathematical one. For
      // signed char -1 and unsigned int 0xFFFF the C difference is 0, yet the values differ, so
      // the condition is true.
      if (form == CheckForm::kCondition && left.bits < 32 && right.bits < 32) {
        bool differ = right.value != left.value;
        if (differ != (value != 0)) a.rules |= kMathematicalCompare;
        value = differ;
      }
      break;
    }
    case CheckOp::kLess:
    case CheckOp::kLessequ: {
      // `right` is the expression's left operand
      bool strict = op == CheckOp::kLess;
      value = strict ? right.value < left.value : right.value <= left.value;
      // C's own answer is worked out only to see whether the rule mattered. With long -1 <
      // unsigned long 1 the raw compare is true, while C compares 4294967295 with 1 and says
      // false.
      CType t = Common(left, right);
      bool c = strict ? In(right, t) < In(left, t) : In(right, t) <= In(left, t);
      if (c != bool(value)) a.rules |= kMathematicalCompare;
      break;
    }
    case CheckOp::kMinusminus:
      a.writes = true;
      // Wraps at the operand's own width, without promotion: unsigned char 0 becomes 255. The
      // expression yields this new value.
      a.destination = PicAtWidth(left.value - 1, left.bits, left.is_signed);
      value = a.destination;
      type = {left.bits, left.is_signed};
      break;
    case CheckOp::kAssign:
    case CheckOp::kAndassign:
    case CheckOp::kMinusassign:
    case CheckOp::kPlusassign:
    case CheckOp::kOrassign:
    case CheckOp::kXorassign:
    case CheckOp::kRshiftassign:
    case CheckOp::kLshiftassign: {
      // right is the destination
      int64_t stored = left.value;
      if (op == CheckOp::kAndassign) {
        CType t = Common(left, right);
        stored = In(left, t) & In(right, t);
      } else if (op == CheckOp::kMinusassign) {
        CType t = Common(left, right);
        stored = In(right, t) - In(left, t);
      } else if (op == CheckOp::kPlusassign) {
        stored = left.value + right.value;
      } else if (op == CheckOp::kOrassign) {
        stored = left.value | right.value;
      } else if (op == CheckOp::kXorassign) {
        stored = left.value ^ right.value;
      } else if (op == CheckOp::kRshiftassign) {
        // left is the count (the kShiftCount rule for counts out of range)
        bool wide = left.bits == 32 || right.bits == 32 ||
                    (form == CheckForm::kValue && result_bits == 32);
        int count_bits = wide ? 32 : left.bits;
        uint64_t n = uint64_t(PicAtWidth(left.value, count_bits, false));
        // What remains once every value bit has been shifted out. It also stands in for counts of
        // 63 and up, which keeps the host shift below 64.
        int64_t fill = (right.is_signed && right.value < 0) ? -1 : 0;
        if (count_bits > 8 && n >= 256)
          stored = fill;
        else
          stored = n >= 63 ? fill : (right.value >> n);
        // The limit is the promoted width: a count of 9 on a char destination is ordinary C,
        // because the char is shifted as a 16-bit int, but 16 is not.
        if (left.value < 0 || left.value >= Promote(right).bits) a.rules |= kShiftCount;
      } else if (op == CheckOp::kLshiftassign) {
        // left is the count: its low byte, a wider count of 256 or more clears
        bool wide = left.bits == 32 || right.bits == 32 ||
                    (form == CheckForm::kValue && result_bits == 32);
        int count_bits = wide ? 32 : left.bits;
        uint64_t n = uint64_t(PicAtWidth(left.value, count_bits, false));
        // The shift is done unsigned so that a negative value is well defined on the host.
        // Unsigned char 0x81 shifted by 1 gives 0x102, which the cut below stores as 2.
        stored = (count_bits > 8 && n >= 256) || n >= 64 ? 0 : int64_t(uint64_t(right.value) << n);
        if (left.value < 0 || left.value >= Promote(right).bits || right.value < 0)
          a.rules |= kShiftCount;
      }
      a.writes = true;
      a.destination = PicAtWidth(stored, right.bits, right.is_signed);
      // A condition tests what was stored, not the uncut sum: unsigned char 255 plus 1 stores 0
      // and is false.
      value = a.destination;
      type = {right.bits, right.is_signed};
      break;
    }
    case CheckOp::kEqu:
    case CheckOp::kNequ: {
      bool equal;
      bool bit_left = left.bits == 1 && !left.constant && right.constant;
      bool bit_right = right.bits == 1 && !right.constant && left.constant;
      if (bit_left || bit_right) {
        PicValue bit = bit_left ? left : right, k = bit_left ? right : left;
        // Only the constant's lowest bit counts, so a clear bit equals 2 here. The next line
        // records the rule when the full constant would have answered differently.
        equal = bit.value == (k.value & 1);
        if (equal != (bit.value == k.value)) a.rules |= kBitAgainstConstant;
      } else if (left.bits < 32 && right.bits < 32) {
        equal = left.value == right.value;
        CType t = Common(left, right);
        if ((In(left, t) == In(right, t)) != equal) a.rules |= kMathematicalCompare;
      } else {
        // With a 32-bit operand C's conversion stands and no rule is recorded: long -1 equals
        // unsigned long 4294967295.
        CType t = Common(left, right);
        equal = In(left, t) == In(right, t);
      }
      value = (op == CheckOp::kEqu) == equal;
      break;
    }
    case CheckOp::kLand:
      value = left.value != 0 && right.value != 0;
      break;
    case CheckOp::kLor:
      value = left.value != 0 || right.value != 0;
      break;
    case CheckOp::kLxor:
      value = (left.value != 0) != (right.value != 0);
      break;
    case CheckOp::kPlus: {
      type = Common(left, right);
      value = PicAtWidth(In(left, type) + In(right, type), type.bits, type.is_signed);
      if (form == CheckForm::kValue && result_bits > type.bits) {
        value = left.value + right.value;
        a.rules |= kWideResult;
      }
      if (form == CheckForm::kCondition && left.constant && right.constant &&
          (value != 0) != (PicAtWidth(left.value + right.value, 32, false) != 0)) {
        value = PicAtWidth(left.value + right.value, 32, false);
        a.rules |= kConstantSumAt32;
      }
      break;
    }
    case CheckOp::kOr: {
      type = Common(left, right);
      value = PicAtWidth(In(left, type) | In(right, type), type.bits, type.is_signed);
      if (form == CheckForm::kValue && result_bits > type.bits) {
        value = left.value | right.value;
        a.rules |= kWideResult;
      }
      break;
    }
    case CheckOp::kXor: {
      type = Common(left, right);
      value = PicAtWidth(In(left, type) ^ In(right, type), type.bits, type.is_signed);
      if (form == CheckForm::kValue && result_bits > type.bits) {
        value = left.value ^ right.value;
        a.rules |= kWideResult;
      }
      // Signed char -1 and unsigned int 0xFFFF cancel to 0 at 16 bits but leave 0xFFFF0000 at 32,
      // so the condition turns true. When both widths agree on the truth, no rule is recorded.
      if (form == CheckForm::kCondition && left.constant && right.constant &&
          (value != 0) != (PicAtWidth(left.value ^ right.value, 32, false) != 0)) {
        value = PicAtWidth(left.value ^ right.value, 32, false);
        a.rules |= kConstantSumAt32;
      }
      break;
    }
    case CheckOp::kRshift: {
      // left is the count, right the value
      bool wide = left.bits == 32 || right.bits == 32 ||
                  (form == CheckForm::kValue && result_bits == 32);
      int count_bits = wide ? 32 : left.bits, value_bits = wide ? 32 : right.bits;
      int64_t v = right.value;
      CType promoted = Promote(right);
      int64_t in_c = -1;
      if (left.value >= 0 && left.value < promoted.bits) in_c = left.value;
      type = promoted;
      if (left.constant && right.constant) {
        int64_t at32 = PicAtWidth(v, value_bits, right.is_signed);
        at32 = PicAtWidth(at32, 32, right.is_signed);
        // A count of 33 becomes 1, so constant 8 shifted right by it gives 4.
        int shift = int(uint64_t(left.value) & 31);
        value = right.is_signed ? (at32 >> shift)
                                : int64_t((uint64_t(at32) & 0xFFFFFFFF) >> shift);
        if (form == CheckForm::kCondition) value = PicAtWidth(value, 32, false);
        type = {32, right.is_signed};
        if (in_c < 0 || in_c != shift) a.rules |= kShiftCount;
        break;
      }
      uint64_t n = uint64_t(PicAtWidth(left.value, count_bits, false));
      int64_t fill = (right.is_signed && v < 0) ? -1 : 0;
      if (form == CheckForm::kCondition) {
        // Has to come before the test for 256: read as unsigned, a negative count is huge and
        // would answer false there. A signed char count gets here too when another operand is 32
        // bits wide, as count_bits is then 32.
        if (count_bits > 8 && left.is_signed && left.value < 0) {
          value = 1;
        } else if (count_bits > 8 && n >= 256) {
          value = 0;
        } else {
          value = n >= 63 ? fill : (v >> n);
        }
      } else {
        if (count_bits > 8 && n >= 256)
          value = fill;
        else
          value = n >= 63 ? fill : (v >> n);
        type = {64, true};
      }
      if (in_c < 0) a.rules |= kShiftCount;
      break;
    }
    case CheckOp::kLshift: {
      // left is the count, right the value
      bool wide = left.bits == 32 || right.bits == 32 ||
                  (form == CheckForm::kValue && result_bits == 32);
      int count_bits = wide ? 32 : left.bits, value_bits = wide ? 32 : right.bits;
      int64_t v = PicAtWidth(right.value, value_bits, right.is_signed);
      CType promoted = Promote(right);
      type = promoted;
      bool in_c = left.value >= 0 && left.value < promoted.bits;
      if (left.constant && right.constant) {
        int shift = int(uint64_t(left.value) & 31);
        // The cut is at 32 bits even for a 16-bit value: constant 1 shifted by 17 gives 0x20000,
        // and only the tail narrows it to the result.
        value = PicAtWidth(int64_t(uint64_t(v) << shift), 32, right.is_signed);
        if (form == CheckForm::kCondition) value = PicAtWidth(value, 32, false);
        if (!in_c || left.value != shift) a.rules |= kShiftCount;
        break;
      }
      // The working width: the result's, 32 bits for a condition.
      int work_bits = form == CheckForm::kValue ? result_bits : 32;
      uint64_t n = uint64_t(PicAtWidth(left.value, count_bits, false));
      uint64_t x = 0;
      if (!(count_bits > 8 && n >= 256)) {
        n &= 0xFF;
        x = n >= 64 ? 0 : uint64_t(v) << n;
        // Int -32768 shifted by 1 into 16 bits leaves 0, and this puts 0x8000 back. A count of 0
        // makes no pass and needs no repair.
        if (n > 0 && right.is_signed && v < 0) x |= uint64_t(1) << (work_bits - 1);
      }
      // Cut as unsigned here; the tail applies the result's signedness.
      value = PicAtWidth(int64_t(x), work_bits, false);
      if (!in_c || (right.is_signed && v < 0)) a.rules |= kShiftCount;
      break;
    }
    case CheckOp::kPlusplus:
      type = {left.bits, left.is_signed};
      a.writes = true;
      // Signed char 127 wraps to -128.
      a.destination = PicAtWidth(left.value + 1, left.bits, left.is_signed);
      value = a.destination;
      break;
  }
  // With kNone the result stays 0, while writes, destination and rules still hold what the case
  // set.
  if (form == CheckForm::kCondition)
    a.result = value != 0;
  else if (form == CheckForm::kValue)
    a.result = PicAtWidth(value, result_bits, result_signed);
  return a;
}

}  // namespace ardix
}  // namespace tarvix
