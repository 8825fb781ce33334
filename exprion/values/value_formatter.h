#pragma once

#include <string>

#include "values/result.h"

namespace tarvix {
namespace exprion {

// Formats: 3 hexadecimal, 2 octal, anything else decimal.
constexpr int kFormatOctal = 2;
constexpr int kFormatHexadecimal = 3;

// A character pointer display takes at most this many characters.
constexpr int kMaxShownCharacters = 128;

// The text the debugger shows for a value. Integers of a host integer type
// follow the format selector, with as many hexadecimal digits as the type
// is wide; a pointer to unsigned 8-bit characters shows its address and
// the characters; truth values and floating-point values ignore the
// selector. Fails like an evaluation when the host does not answer.
class value_formatter : public boost::static_visitor<std::string> {
 public:
  value_formatter(const int& selector, const result& shown) : selector_(selector), shown_(shown) {}

  std::string operator()(bool b) const;
  std::string operator()(double d) const;
  std::string operator()(signed char v) const { return Integer(v); }
  std::string operator()(unsigned char v) const { return Integer(v); }
  std::string operator()(short v) const { return Integer(v); }
  std::string operator()(unsigned short v) const { return Integer(v); }
  std::string operator()(int v) const { return Integer(v); }
  std::string operator()(unsigned int v) const { return Integer(v); }
  std::string operator()(long long v) const { return Integer(v); }

 private:
  std::string Integer(long long v) const;
  std::string CharacterPointer(long long v) const;

  const int& selector_;
  const result& shown_;
};

std::string format_result(const result& shown, int selector);

}  // namespace exprion
}  // namespace tarvix
