/*
 * Compares, prints and converts compile-time values, and pairs them with a type in CConstant. Each
 * function first settles which alternative a value holds and only then reads it. The constructors
 * refuse a null type, which lets the other methods use the type unchecked.
 */
#include "symbols/constant.h"

#include <cmath>
#include <cstdio>

namespace tarvix {
namespace halcyra {

bool const_values_equal(const const_value& a, const const_value& b) {
  // Must come first: boost::get by value throws when the variant holds the other alternative.
  if (a.which() != b.which()) return false;
  if (a.which() == 0) return boost::get<int64_t>(a) == boost::get<int64_t>(b);
  return boost::get<double>(a) == boost::get<double>(b);
}

std::string const_value_text(const const_value& value) {
  if (value.which() == 0) return std::to_string(boost::get<int64_t>(value));
  char text[64];
  std::snprintf(text, sizeof text, "%g", boost::get<double>(value));
  return text;
}

bool const_value_as_integer(const const_value* value, int64_t& out) {
  if (!value || value->which() != 0) return false;
  out = boost::get<int64_t>(*value);
  return true;
}

bool const_value_as_double(const const_value* value, double& out) {
  if (!value || value->which() != 1) return false;
  out = boost::get<double>(*value);
  return true;
}

CConstant::CConstant(const SourceRange& range, const std::string& name, DatatypePtr type)
    : CNamedObject(name), range_(range), type_(std::move(type)) {
  check_type();
}

CConstant::CConstant(const SourceRange& range, const std::string& name, DatatypePtr type,
                     const boost::optional<const_value>& value)
    : CNamedObject(name), range_(range), type_(std::move(type)), value_(value) {
  check_type();
}

CConstant::CConstant(const SourceRange& range, const const_value& value, DatatypePtr type)
    : CNamedObject(""), range_(range), type_(std::move(type)), value_(value) {
  check_type();
}

// Called from every constructor, because text() and is_equal() follow the type without a test.
void CConstant::check_type() const {
  if (!type_) throw std::string("NULL datatype passed to CConstant constructor");
}

std::string CConstant::text() const {
  std::string text = type_->get_text(0);
  if (!is_unnamed()) text += " " + get_name();
  if (value_) text += "=" + const_value_text(*value_);
  return text;
}

bool CConstant::is_equal(const CConstant& other) const {
  // Values count only when both sides have one; a constant without a value equals any other of an
  // equal type.
  if (value_ && other.value_ && !const_values_equal(*value_, *other.value_)) return false;
  return type_->is_equal(*other.type_);
}

// A null type leaves the value as it is. For the integer types a double is first made an integer,
// then cut to the width.
const_value convert_constant(const const_value& value, const DatatypePtr& type) {
  if (!type) return value;
  if (type->get_kind() == kFloatingKind) {
    if (const int64_t* number = boost::get<int64_t>(&value)) return const_value(double(*number));
    return value;
  }
  int64_t number = 0;
  if (const double* real = boost::get<double>(&value)) {
    // Rounds toward zero, 2.9 to 2 and -2.9 to -2; infinities and NaN become 0.
    number = std::isfinite(*real) ? int64_t(std::trunc(*real)) : 0;
  } else {
    number = boost::get<int64_t>(value);
  }
  // Before the cut to width, which at one bit would turn 2 into 0 instead of 1.
  if (type->get_kind() == kBoolKind) return const_value(int64_t(number != 0));
  const unsigned bits = type->get_size();
  // A shift by 64 would be undefined, and width 0 has no top bit to look at.
  if (bits == 0 || bits >= 64) return const_value(number);
  const uint64_t mask = (uint64_t(1) << bits) - 1;
  uint64_t cut = uint64_t(number) & mask;
  // For 8 bits, 300 is cut to 44. 200 stays 200 when unsigned; when signed its top bit is set, the
  // upper bits are filled with ones and the result is -56.
  if (type->is_signed() && (cut >> (bits - 1)) != 0) cut |= ~mask;
  return const_value(int64_t(cut));
}

}  // namespace halcyra
}  // namespace tarvix
