/*
 * Turns the text of a matched literal into the 64-bit value kept for it. EvaluateLiteral picks an
 * evaluator by the rule id, and each evaluator walks the text once from the left and stops at the
 * first character it cannot use, without reporting an error. Integers are computed modulo 2^64 in
 * unsigned arithmetic, while floats travel as their 32-bit pattern, which SingleFromValue turns
 * back into a number. No state is kept between calls.
 */
#include "grammar_cpp/literal_value.h"

#include <cstring>

namespace tarvix {
namespace ardix {

namespace {

int DigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  // 99 is above every base in use, so the single test DigitValue(c) < base also ends the loop at
  // suffixes and other characters.
  return 99;
}

// The cast to signed char makes the result independent of whether plain char is signed: byte 0xE9
// gives -23 everywhere.
int64_t SignExtendByte(char c) { return static_cast<int64_t>(static_cast<signed char>(c)); }

// Decimal, octal and hexadecimal: sign, digits, and a suffix cuts the value
// to 32 bits, unsigned when it has a 'u'.
int64_t EvaluateInteger(const std::string& text, int base) {
  size_t i = 0;
  uint64_t sign = 1;
  if (i < text.size() && text[i] == '-') {
    // This is 2^64 - 1, so the later multiplication negates modulo 2^64 without signed overflow:
    // "-5" ends as -5.
    sign = static_cast<uint64_t>(-1);
    ++i;
  } else if (i < text.size() && text[i] == '+') {
    ++i;
  }
  // The prefix is optional: "$1F", "0x1F", "&h1F" and "1F" all give 31.
  if (base == 16) {
    if (i < text.size() && text[i] == '$') {
      ++i;
    } else if (i + 1 < text.size() &&
               ((text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) ||
                (text[i] == '&' && (text[i + 1] == 'h' || text[i + 1] == 'H')))) {
      i += 2;
    }
  }
  uint64_t v = 0;
  for (; i < text.size() && DigitValue(text[i]) < base; ++i)
    v = v * static_cast<uint64_t>(base) + static_cast<uint64_t>(DigitValue(text[i]));
  // a 'u' anywhere in the suffix makes it unsigned: "LU" reads as "UL"
  bool is_unsigned = false, is_long = false;
  for (; i < text.size(); ++i) {
    if (text[i] == 'u' || text[i] == 'U') is_unsigned = true;
    if (text[i] == 'l' || text[i] == 'L') is_long = true;
  }
  uint64_t signed_v = v * sign;
  // The sign is applied before the cut, so "-1U" gives 4294967295 and "4294967295L" gives -1. With
  // both letters present the 'u' decides, and without a suffix all 64 bits stay.
  if (is_unsigned) return static_cast<int64_t>(static_cast<uint32_t>(signed_v));
  if (is_long) return static_cast<int64_t>(static_cast<int32_t>(static_cast<uint32_t>(signed_v)));
  return static_cast<int64_t>(signed_v);
}

int64_t EvaluateBinary(const std::string& text, bool prefixed) {
  size_t i = 0;
  if (prefixed && text.size() >= 2 && text[0] == '0' && (text[1] == 'b' || text[1] == 'B')) i = 2;
  uint64_t v = 0;
  // A suffix ends the loop by itself: "101b" gives 5, as "0b101" does once its prefix is skipped.
  for (; i < text.size() && (text[i] == '0' || text[i] == '1'); ++i) v = v * 2 + (text[i] - '0');
  return static_cast<int64_t>(v);
}

// A wide constant (`wide`) takes up to three octal digits at their whole
// value; a plain one keeps 8 bits of them.
int64_t EvaluateCharElement(const std::string& text, bool wide) {
  if (text.empty()) return 0;
  if (text[0] != '\\') return SignExtendByte(text[0]);
  if (text.size() < 2) return SignExtendByte('\\');
  char c1 = text[1];
  switch (c1) {
    case 'a':
      return 7;
    case 'b':
      return 8;
    case 'f':
      return 12;
    case 'n':
      return 10;
    case 'r':
      return 13;
    case 't':
      return 9;
    case 'v':
      return 11;
    case '\'':
      return 39;
    case '"':
      return 34;
    case '\\':
      return 92;
    case '?':
      return 63;
    default:
      break;
  }
  // At most two hex digits are read and the result is not sign-extended, so "\xFF" gives 255 while
  // a raw 0xFF byte gives -1.
  if (c1 == 'x') {
    uint8_t v = 0;
    for (size_t i = 2; i < text.size() && i < 4 && DigitValue(text[i]) < 16; ++i)
      v = static_cast<uint8_t>(v * 16 + DigitValue(text[i]));
    return v;
  }
  if (c1 >= '0' && c1 <= '7') {
    unsigned v = 0;
    for (size_t i = 1; i < text.size() && i < 4 && text[i] >= '0' && text[i] <= '7'; ++i)
      v = v * 8 + unsigned(text[i] - '0');
    // "\777" is 511 as a wide constant and 255 as a plain one.
    return wide ? v : v & 0xFF;
  }
  return SignExtendByte(c1);
}

// Every step rounds to single precision, as the target computes it.
int64_t EvaluateFloat(const std::string& text) {
  size_t i = 0;
  float sign = 1.0f;
  if (i < text.size() && text[i] == '-') {
    sign = -1.0f;
    ++i;
  } else if (i < text.size() && text[i] == '+') {
    ++i;
  }
  float f = 0.0f;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
    f = f * 10.0f + static_cast<float>(text[i] - '0');
  if (i < text.size()) ++i;
  double power = 1.0;  // exact up to 1e22
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    power *= 10.0;
    // The quotient is formed in double, then rounded to float before the addition; summing in
    // double instead could change the last bit of the result.
    float q = static_cast<float>((text[i] - '0') / power);
    f = f + q;
  }
  float result = sign * f;
  uint32_t bits = 0;
  std::memcpy(&bits, &result, sizeof bits);
  // Widening from uint32_t leaves the upper half zero, so "-1.0" is stored as 0xBF800000, a
  // positive number.
  return static_cast<int64_t>(bits);
}

}  // namespace

// Pass the id of the rule that matched, not the one from EvaluatedLiteralId: that turns hex into
// 4, and the text would then be read as decimal.
int64_t EvaluateLiteral(int kind, const std::string& text) {
  switch (kind) {
    case kDecimalLiteral:
      return EvaluateInteger(text, 10);
    case kOctalLiteral:
      return EvaluateInteger(text, 8);
    case kHexLiteral:
      return EvaluateInteger(text, 16);
    case kBinarySuffixLiteral:
      return EvaluateBinary(text, false);
    case kBinaryPrefixLiteral:
      return EvaluateBinary(text, true);
    case kCharLiteral:
    case kWideCharLiteral:
      return EvaluateCharElement(text, kind == kWideCharLiteral);
    case kTrueLiteral:
      return 1;
    case kFalseLiteral:
      return 0;
    case kFloatLiteral:
      return EvaluateFloat(text);
    default:
      return 0;
  }
}

float SingleFromValue(int64_t value) {
  uint32_t bits = static_cast<uint32_t>(static_cast<uint64_t>(value));
  float f = 0;
  std::memcpy(&f, &bits, sizeof f);
  return f;
}

}  // namespace ardix
}  // namespace tarvix
