// The value of a literal constant from its text and the id of the literal
// rule that matched it.
#pragma once

#include <cstdint>
#include <string>

namespace tarvix {
namespace ardix {

// Literal rule ids before evaluation.
enum LiteralKind : int {
  kHexLiteral = 2,
  kOctalLiteral = 3,
  kDecimalLiteral = 4,
  kBinarySuffixLiteral = 5,
  kCharLiteral = 6,
  kTrueLiteral = 33,
  kWideCharLiteral = 36,
  kFalseLiteral = 34,
  kBinaryPrefixLiteral = 40,
  kFloatLiteral = 64,
};

// The 64-bit value const_action stores: a signed integer, or for kind 64 the
// single-precision pattern in the low 32 bits.
int64_t EvaluateLiteral(int kind, const std::string& text);
// The id a constant node ends with: 64 for floating constants, 4 otherwise.
inline int EvaluatedLiteralId(int kind) { return kind == kFloatLiteral ? 64 : 4; }

float SingleFromValue(int64_t value);

}  // namespace ardix
}  // namespace tarvix
