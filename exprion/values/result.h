#pragma once

#include <cstdint>
#include <vector>

#include "values/numeric_value.h"

namespace tarvix {
namespace exprion {

// The value of an evaluated (sub)expression: the number, and what the
// evaluator knows of its type and of its place in target memory. A value
// that denotes an object in target memory holds the object's byte address
// in `value` and the bit number in `bit_offset`.
struct result {
  numeric_value value;
  int8_t bit_offset = 0;
  int32_t type_id = 0;  // the host's type handle; 0 = no type
  uint16_t pointer_level = 0;
  std::vector<uint16_t> dimensions;  // array extents, outermost first

  result() = default;

  // Values read from the target or told by the host. With `is_bit_address`
  // the raw number is an address in bits, split into a byte address and a
  // bit number. The 8- and 16-bit forms hold an int.
  static result from_target(long long raw, uint16_t level, bool is_bit_address, int32_t type);
  static result from_target(unsigned int raw, uint16_t level, bool is_bit_address, int32_t type);
  static result from_target(int raw, uint16_t level, bool is_bit_address, int32_t type);
  static result from_target(unsigned short raw, uint16_t level, bool is_bit_address, int32_t type);
  static result from_target(short raw, uint16_t level, bool is_bit_address, int32_t type);
  static result from_target(unsigned char raw, uint16_t level, bool is_bit_address, int32_t type);
  static result from_target(signed char raw, uint16_t level, bool is_bit_address, int32_t type);
  static result from_double(double number, uint16_t level, int32_t type);

  // A literal: a plain number in the narrowest kind that holds it (signed
  // char, unsigned char, short, unsigned short, int, unsigned int, long long).
  void from_integer(long long number);
  void assign_double(double number);
  // Makes the value plain: no type, pointer level, bit number or dimensions.
  void make_plain();

  void set_dimensions(uint16_t count, const uint16_t* sizes);
  uint16_t get_pointer_level() const { return pointer_level; }
  int32_t get_type_id() const { return type_id; }
  // Pointer levels counting an array as one more.
  uint16_t indirection() const;
  // An integer kind widened by its signedness; bool and double fail
  // without a message.
  long long as_long_long() const;
  // Width in bits at `level` pointer levels below the value (see
  // type_size_bits).
  uint16_t element_width(uint16_t level) const;

  bool is_true() const;
  bool is_integer() const;

  // One-operand operators; they change this value and return it.
  result& negate();
  result& logical_not();
  result& complement();

  // Two-operand operators: left operand in place, the right one given.
  // Pointer levels and type handles are checked first; a refused pair
  // leaves this value unchanged.
  result& plus(const result& right);
  result& minus(const result& right);
  result& multiplies(const result& right);
  result& divides(const result& right);
  result& modulus(const result& right);
  result& shift_left(const result& right);
  result& shift_right(const result& right);
  result& bitwise_and(const result& right);
  result& bitwise_or(const result& right);
  result& bitwise_xor(const result& right);
  result& less(const result& right);
  result& less_equal(const result& right);
  result& greater(const result& right);
  result& greater_equal(const result& right);
  result& equal_to(const result& right);
  result& not_equal_to(const result& right);
  result& logical_and(const result& right);
  result& logical_or(const result& right);
};

}  // namespace exprion
}  // namespace tarvix
