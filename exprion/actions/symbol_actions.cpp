#include "actions/symbol_actions.h"

#include <cstring>

#include "values/host_callbacks.h"
#include "values/messages.h"

namespace client {

namespace ex = tarvix::exprion;
using ex::CallHost;
using ex::result;

namespace {

using flag_entry = uint8_t (*)(int32_t, int32_t, uint8_t*);

void RequireCallbacks() {
  if (!ex::all_callbacks_set()) ex::Fail(ex::kCallbacksNotSet);
}

bool AskFlag(flag_entry EvaluatorCallbacks::*entry, int32_t type) {
  uint8_t flag = 0;
  CallHost(entry, type, &flag);
  return flag != 0;
}

uint16_t TypeWidth(int32_t type) {
  uint16_t bits = 0;
  CallHost(&EvaluatorCallbacks::GetTypeSize, type, &bits);
  return bits;
}

uint16_t PointerWidth() {
  uint16_t bits = 0;
  CallHost(&EvaluatorCallbacks::GetPointerSize, &bits);
  return bits;
}

// The extents of a symbol (scope 0) or of a member of the structure type
// `scope`. The host writes them into a buffer of ours; a count beyond that
// buffer would have us read past it, so it is refused.
std::vector<uint16_t> AskDimensions(const std::string& name, int32_t scope) {
  uint16_t buffer[ex::kMaxDimensions] = {};
  uint16_t* sizes = buffer;
  uint16_t count = 0;
  CallHost(&EvaluatorCallbacks::GetSymbolDimensions, name.c_str(), scope, &count, &sizes);
  if (count > ex::kMaxDimensions) ex::Fail(ex::kTooManyDimensions);
  if (count != 0 && sizes == nullptr) ex::FailSilently();
  return std::vector<uint16_t>(sizes, sizes + count);
}

uint16_t AskPointerLevel(const std::string& name, int32_t scope) {
  uint16_t level = 0;
  CallHost(&EvaluatorCallbacks::GetSymbolPointerLevel, name.c_str(), scope, &level);
  return level;
}

int32_t AskType(const std::string& name, int32_t scope) {
  int32_t type = 0;
  CallHost(&EvaluatorCallbacks::GetSymbolType, name.c_str(), scope, &type);
  return type;
}

// byte_address * 8 + bits. A sum beyond 64 bits is no target address; the
// readers refuse anything beyond 32-bit byte addresses anyway.
long long BitAddress(long long byte_address, long long bits) {
  long long scaled = 0;
  long long sum = 0;
  if (__builtin_mul_overflow(byte_address, 8LL, &scaled) || __builtin_add_overflow(scaled, bits, &sum)) {
    ex::FailSilently();
  }
  return sum;
}

double SingleFromBits(uint32_t bits) {
  float number = 0;
  std::memcpy(&number, &bits, sizeof number);
  return number;
}

bool IsReadableWidth(uint16_t width) { return width == 8 || width == 16 || width == 32; }

long long ReadInteger(long long bit_address, uint16_t width, bool is_signed) {
  switch (width) {
    case 8: return is_signed ? ex::read_target_i8(bit_address) : ex::read_target_u8(bit_address);
    case 16: return is_signed ? ex::read_target_i16(bit_address) : ex::read_target_u16(bit_address);
    case 32: return is_signed ? ex::read_target_i32(bit_address) : ex::read_target_u32(bit_address);
    default: ex::FailSilently();
  }
}

// An element, member or pointed-to object read from the target: integers
// (pointers included) as long long, a 32-bit float type as a double.
result ReadObject(long long bit_address, uint16_t width, bool is_signed, uint16_t level, int32_t type) {
  if (!IsReadableWidth(width)) ex::FailSilently();
  if (width == 32 && AskFlag(&EvaluatorCallbacks::IsFloatType, type)) {
    return result::from_double(SingleFromBits(ex::read_target_u32(bit_address)), level, type);
  }
  return result::from_target(ReadInteger(bit_address, width, is_signed), level, false, type);
}

long long LittleEndian64(const uint8_t (&bytes)[8]) {
  unsigned long long number = 0;
  for (int k = 7; k >= 0; --k) number = (number << 8) | bytes[k];
  return static_cast<long long>(number);
}

// An identifier's integer value given by the host, narrowed by width.
result IntegerByValue(const uint8_t (&bytes)[8], uint16_t width, bool is_signed, int32_t type) {
  uint32_t raw = static_cast<uint32_t>(bytes[0]) | static_cast<uint32_t>(bytes[1]) << 8 |
                 static_cast<uint32_t>(bytes[2]) << 16 | static_cast<uint32_t>(bytes[3]) << 24;
  switch (width) {
    case 8:
      return is_signed ? result::from_target(static_cast<signed char>(raw), 0, false, type)
                       : result::from_target(static_cast<unsigned char>(raw), 0, false, type);
    case 16:
      return is_signed ? result::from_target(static_cast<short>(raw), 0, false, type)
                       : result::from_target(static_cast<unsigned short>(raw), 0, false, type);
    case 32:
      return is_signed ? result::from_target(static_cast<int>(raw), 0, false, type)
                       : result::from_target(raw, 0, false, type);
    default: ex::FailSilently();
  }
}

}  // namespace

result id_action_impl::operator()(const std::string& name) const {
  RequireCallbacks();
  uint8_t bytes[8] = {};
  uint8_t is_address = 0;
  CallHost(&EvaluatorCallbacks::GetSymbolValue, name.c_str(), bytes, &is_address);
  std::vector<uint16_t> dimensions = AskDimensions(name, 0);
  uint16_t level = AskPointerLevel(name, 0);
  int32_t type = AskType(name, 0);
  bool by_location = is_address != 0;
  // An object the host gives by location is a pointer to itself; an array
  // already counts its extents as that extra level.
  if (by_location && dimensions.empty()) ++level;

  result value;
  if (AskFlag(&EvaluatorCallbacks::IsFloatType, type)) {
    if (by_location || level != 0) {
      value = result::from_target(LittleEndian64(bytes), level, by_location, type);
    } else {
      uint32_t bits = static_cast<uint32_t>(bytes[0]) | static_cast<uint32_t>(bytes[1]) << 8 |
                      static_cast<uint32_t>(bytes[2]) << 16 | static_cast<uint32_t>(bytes[3]) << 24;
      value = result::from_double(SingleFromBits(bits), 0, type);
    }
  } else {
    bool is_integer = AskFlag(&EvaluatorCallbacks::IsBasicType, type);
    if (by_location || level != 0 || !is_integer) {
      value = result::from_target(LittleEndian64(bytes), level, by_location, type);
    } else {
      uint16_t width = TypeWidth(type);
      bool is_signed = AskFlag(&EvaluatorCallbacks::IsSignedType, type);
      value = IntegerByValue(bytes, width, is_signed, type);
    }
  }
  value.dimensions = dimensions;
  return value;
}

result address_action_impl::operator()(const std::string& name) const {
  RequireCallbacks();
  uint32_t address = 0;
  CallHost(&EvaluatorCallbacks::GetSymbolAddress, name.c_str(), &address);
  int32_t type = AskType(name, 0);
  return result::from_target(static_cast<long long>(address), 1, true, type);
}

result sizeof_action_impl::operator()(const std::string& name) const {
  RequireCallbacks();
  std::vector<uint16_t> dimensions = AskDimensions(name, 0);
  uint16_t level = AskPointerLevel(name, 0);
  uint16_t width = level != 0 ? PointerWidth() : TypeWidth(AskType(name, 0));
  // Sixteen extents can exceed 64 bits; such a size wraps like the
  // target's own arithmetic would rather than overflow here.
  unsigned long long bits = width;
  for (uint16_t extent : dimensions) bits *= extent;
  return result::from_target(static_cast<long long>(bits), 0, false, 0);
}

result deref_action_impl::operator()(const result& pointer, uint16_t count) const {
  RequireCallbacks();
  uint16_t levels = pointer.get_pointer_level();
  if (levels < count) ex::FailSilently();
  int32_t type = pointer.get_type_id();
  long long current = pointer.as_long_long();
  for (uint16_t step = 1; step <= count; ++step) {
    if (current == 0) ex::Fail(ex::kNullPointer);
    long long bit_address = BitAddress(current, 0);
    if (step < levels) {
      uint16_t width = PointerWidth();
      if (!IsReadableWidth(width)) ex::FailSilently();
      current = ReadInteger(bit_address, width, false);
      continue;
    }
    // The last step reaches the base type. A structure stays where it is,
    // as its address, so that a member can be selected from it; reading
    // its first bytes as a number would show nothing meaningful.
    if (AskFlag(&EvaluatorCallbacks::IsStructType, type)) {
      return result::from_target(bit_address, 0, true, type);
    }
    uint16_t width = TypeWidth(type);
    bool is_signed = AskFlag(&EvaluatorCallbacks::IsSignedType, type);
    return ReadObject(bit_address, width, is_signed, 0, type);
  }
  return result::from_target(current, static_cast<uint16_t>(levels - count), false, type);
}

result index_action_impl::operator()(const std::vector<uint16_t>& indices, const result& array) const {
  RequireCallbacks();
  if (array.indirection() == 0) ex::Fail(ex::kCantGetIndex);
  if (indices.size() != array.dimensions.size()) ex::Fail(ex::kInvalidDimensions);
  // An index is not held to its extent: like the program's own code, a
  // watch on arr[5] of a four-element array shows the memory behind it.
  int32_t type = array.get_type_id();
  if (type == 0) ex::FailSilently();
  // An array the host gave by value holds its first element's value, not
  // an address to index from.
  if (ex::kind_of(array.value) != ex::kind_long_long) ex::FailSilently();
  uint16_t width = array.indirection() == 1 ? TypeWidth(type) : PointerWidth();

  // Row-major, in 64 bits: an index past its extent (up to 65535 in every
  // dimension) cannot wrap the offset back into the array.
  long long elements = 0;
  long long stride = 1;
  for (size_t i = indices.size(); i-- > 0;) {
    long long term = 0;
    if (__builtin_mul_overflow(stride, static_cast<long long>(indices[i]), &term) ||
        __builtin_add_overflow(elements, term, &elements) ||
        (i > 0 && __builtin_mul_overflow(stride, static_cast<long long>(array.dimensions[i]), &stride))) {
      ex::FailSilently();
    }
  }
  long long offset_bits = 0;
  if (__builtin_mul_overflow(elements, static_cast<long long>(width), &offset_bits)) ex::FailSilently();
  long long bit_address = BitAddress(boost::get<long long>(array.value), offset_bits);

  if (AskFlag(&EvaluatorCallbacks::IsStructType, type)) {
    return result::from_target(bit_address, array.get_pointer_level(), true, type);
  }
  bool is_signed = array.get_pointer_level() == 0 && AskFlag(&EvaluatorCallbacks::IsSignedType, type);
  return ReadObject(bit_address, width, is_signed, array.get_pointer_level(), type);
}

result member_action_impl::operator()(const result& object, const std::string& member,
                                      member_selector selector) const {
  RequireCallbacks();
  int32_t owner = object.get_type_id();
  if (owner == 0) ex::FailSilently();
  if (!AskFlag(&EvaluatorCallbacks::IsStructType, owner)) ex::FailSilently();
  long long base = object.as_long_long();
  if (selector == member_selector::arrow && base == 0) ex::Fail(ex::kNullPointer);

  uint32_t offset = 0;
  CallHost(&EvaluatorCallbacks::GetMemberOffset, member.c_str(), owner, &offset);
  int32_t type = AskType(member, owner);
  uint16_t level = AskPointerLevel(member, owner);
  bool is_struct = AskFlag(&EvaluatorCallbacks::IsStructType, type);
  std::vector<uint16_t> dimensions = AskDimensions(member, owner);
  long long bit_address = BitAddress(base, offset);

  // Arrays and structures stay in target memory: their address, one
  // pointer level above the member (the extents count as that level).
  if (!dimensions.empty() || is_struct) {
    uint16_t address_level = dimensions.empty() ? static_cast<uint16_t>(level + 1) : level;
    result address = result::from_target(bit_address, address_level, true, type);
    address.dimensions = dimensions;
    return address;
  }
  uint16_t width = 0;
  bool is_signed = false;
  if (level != 0) {
    width = PointerWidth();
  } else {
    width = TypeWidth(type);
    is_signed = AskFlag(&EvaluatorCallbacks::IsSignedType, type);
  }
  return ReadObject(bit_address, width, is_signed, level, type);
}

}  // namespace client
