#include "values/result.h"

#include "values/binary_visitors.h"
#include "values/host_callbacks.h"
#include "values/messages.h"
#include "values/offset_visitors.h"
#include "values/unary_visitors.h"

namespace tarvix {
namespace exprion {
namespace {

template <typename T>
result FromTarget(T raw, uint16_t level, bool is_bit_address, int32_t type) {
  result r;
  if (is_bit_address) {
    // Byte address and bit number: the low three bits are the bit number,
    // so byte * 8 + bit gives back the bit address.
    r.value = static_cast<T>(raw >> 3);
    r.bit_offset = static_cast<int8_t>(raw & 7);
  } else {
    r.value = raw;
  }
  r.pointer_level = level;
  r.type_id = type;
  return r;
}

// "+", "-", "*", "/", "%": plain numbers, or two pointers of one level and
// type, combine as numbers; a pointer or array on the left with an integer
// on the right moves by whole elements; everything else is refused.
template <typename Visitor, offset_operator Op>
result& Arithmetic(result& left, const result& right) {
  uint16_t l = left.indirection();
  uint16_t r = right.indirection();
  if ((l == 0 && r == 0) || (l == r && left.type_id == right.type_id)) {
    left.value = boost::apply_visitor(Visitor(), left.value, right.value);
    return left;
  }
  if (l == 0 || r != 0) Fail(kIncompatibleOperands);
  if (!right.is_integer()) Fail(kIncompatibleOperands);
  long long element_bytes = left.element_width(static_cast<uint16_t>(l - 1)) / 8;
  long long offset = wrapping_multiply(element_bytes, right.as_long_long());
  left.value = boost::apply_visitor(offset_visitor<Op>(offset), left.value);
  if (!left.dimensions.empty()) {
    // The array has become a pointer to its first element.
    left.dimensions.clear();
    ++left.pointer_level;
  }
  return left;
}

template <typename Visitor>
result& Shift(result& left, const result& right) {
  uint16_t l = left.indirection();
  uint16_t r = right.indirection();
  if (l != 0 || r != 0) {
    if ((l != 0 && r != 0 && l != r) || (l == r && left.type_id != right.type_id)) {
      Fail(kIncompatibleOperands);
    }
  }
  left.value = boost::apply_visitor(Visitor(), left.value, right.value);
  return left;
}

template <typename Visitor>
result& Bitwise(result& left, const result& right) {
  left.value = boost::apply_visitor(Visitor(), left.value, right.value);
  return left;
}

// Comparisons and logical operators: the outcome is a plain truth value.
template <typename Visitor>
result& Truth(result& left, const result& right) {
  left.value = boost::apply_visitor(Visitor(), left.value, right.value);
  left.make_plain();
  return left;
}

}  // namespace

result result::from_target(long long raw, uint16_t level, bool a, int32_t type) { return FromTarget(raw, level, a, type); }
result result::from_target(unsigned int raw, uint16_t level, bool a, int32_t type) { return FromTarget(raw, level, a, type); }
result result::from_target(int raw, uint16_t level, bool a, int32_t type) { return FromTarget(raw, level, a, type); }
result result::from_target(unsigned short raw, uint16_t level, bool a, int32_t type) { return FromTarget<int>(raw, level, a, type); }
result result::from_target(short raw, uint16_t level, bool a, int32_t type) { return FromTarget<int>(raw, level, a, type); }
result result::from_target(unsigned char raw, uint16_t level, bool a, int32_t type) { return FromTarget<int>(raw, level, a, type); }
result result::from_target(signed char raw, uint16_t level, bool a, int32_t type) { return FromTarget<int>(raw, level, a, type); }

result result::from_double(double number, uint16_t level, int32_t type) {
  result r;
  r.value = number;
  r.pointer_level = level;
  r.type_id = type;
  return r;
}

void result::from_integer(long long n) {
  if (n >= -128 && n <= 127) {
    value = static_cast<signed char>(n);
  } else if (n >= 0 && n <= 255) {
    value = static_cast<unsigned char>(n);
  } else if (n >= -32768 && n <= 32767) {
    value = static_cast<short>(n);
  } else if (n >= 0 && n <= 65535) {
    value = static_cast<unsigned short>(n);
  } else if (n >= -2147483648LL && n <= 2147483647LL) {
    value = static_cast<int>(n);
  } else if (n >= 0 && n <= 4294967295LL) {
    value = static_cast<unsigned int>(n);
  } else {
    value = n;
  }
  make_plain();
}

void result::assign_double(double number) {
  value = number;
  make_plain();
}

void result::make_plain() {
  type_id = 0;
  pointer_level = 0;
  bit_offset = 0;
  dimensions.clear();
}

void result::set_dimensions(uint16_t count, const uint16_t* sizes) {
  dimensions.assign(sizes, sizes + count);
}

uint16_t result::indirection() const {
  return static_cast<uint16_t>(pointer_level + (dimensions.empty() ? 0 : 1));
}

long long result::as_long_long() const {
  if (!exprion::is_integer(value)) FailSilently();
  return widen_to_long_long(value);
}

uint16_t result::element_width(uint16_t level) const { return type_size_bits(type_id, level); }

bool result::is_true() const { return exprion::is_true(value); }
bool result::is_integer() const { return exprion::is_integer(value); }

result& result::negate() {
  value = boost::apply_visitor(negate_visitor(), value);
  return *this;
}

result& result::logical_not() {
  value = boost::apply_visitor(logical_not_visitor(), value);
  make_plain();
  return *this;
}

result& result::complement() {
  value = boost::apply_visitor(complement_visitor(), value);
  return *this;
}

result& result::plus(const result& r) { return Arithmetic<plus_visitor, offset_operator::plus>(*this, r); }
result& result::minus(const result& r) { return Arithmetic<minus_visitor, offset_operator::minus>(*this, r); }
result& result::multiplies(const result& r) { return Arithmetic<multiplies_visitor, offset_operator::multiplies>(*this, r); }
result& result::divides(const result& r) { return Arithmetic<divides_visitor, offset_operator::divides>(*this, r); }
result& result::modulus(const result& r) { return Arithmetic<modulus_visitor, offset_operator::modulus>(*this, r); }
result& result::shift_left(const result& r) { return Shift<shift_left_visitor>(*this, r); }
result& result::shift_right(const result& r) { return Shift<shift_right_visitor>(*this, r); }
result& result::bitwise_and(const result& r) { return Bitwise<bitwise_and_visitor>(*this, r); }
result& result::bitwise_or(const result& r) { return Bitwise<bitwise_or_visitor>(*this, r); }
result& result::bitwise_xor(const result& r) { return Bitwise<bitwise_xor_visitor>(*this, r); }
result& result::less(const result& r) { return Truth<less_visitor>(*this, r); }
result& result::less_equal(const result& r) { return Truth<less_equal_visitor>(*this, r); }
result& result::greater(const result& r) { return Truth<greater_visitor>(*this, r); }
result& result::greater_equal(const result& r) { return Truth<greater_equal_visitor>(*this, r); }
result& result::equal_to(const result& r) { return Truth<equal_to_visitor>(*this, r); }
result& result::not_equal_to(const result& r) { return Truth<not_equal_to_visitor>(*this, r); }
result& result::logical_and(const result& r) { return Truth<logical_and_visitor>(*this, r); }
result& result::logical_or(const result& r) { return Truth<logical_or_visitor>(*this, r); }

}  // namespace exprion
}  // namespace tarvix
