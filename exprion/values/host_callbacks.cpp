#include "values/host_callbacks.h"

namespace tarvix {
namespace exprion {
namespace {

// Zero-initialised at load: every entry none until the first Init.
EvaluatorCallbacks g_table;
int32_t g_context;

// The host's byte addresses are 32 bits wide. An address computed outside
// that range (a negative pointer, an offset past 4 GiB) would wrap onto
// some unrelated byte of the target, so it is no address at all.
constexpr long long kLastBitAddress = (0x100000000LL << 3) - 1;

uint32_t ReadBytes(long long bit_address, int count) {
  if (bit_address < 0 || bit_address > kLastBitAddress - 8LL * (count - 1)) FailSilently();
  uint32_t number = 0;
  for (int k = 0; k < count; ++k) {
    uint32_t byte_address = static_cast<uint32_t>((bit_address + 8LL * k) >> 3);
    uint8_t byte = 0;
    CallHost(&EvaluatorCallbacks::ReadMemoryByte, byte_address, &byte);
    number |= static_cast<uint32_t>(byte) << (8 * k);
  }
  return number;
}

}  // namespace

int StoreHostCallbacks(int context, const EvaluatorCallbacks* table) {
  if (context == 0 || table == nullptr) return 0;
  g_context = context;
  g_table = *table;
  return all_callbacks_set() ? 1 : 0;
}

void ClearHostCallbacks() {
  g_table = EvaluatorCallbacks();
  g_context = 0;
}

bool all_callbacks_set() {
  const EvaluatorCallbacks& t = g_table;
  return t.GetSymbolType && t.GetSymbolDimensions && t.GetSymbolPointerLevel &&
         t.GetMemberOffset && t.GetSymbolValue && t.GetSymbolAddress &&
         t.IsStructType && t.IsBasicType && t.IsFloatType && t.GetTypeSize &&
         t.IsSignedType && t.GetPointerSize && t.ReadMemoryByte;
}

const EvaluatorCallbacks& HostTable() { return g_table; }
int32_t HostContext() { return g_context; }

uint16_t type_size_bits(int32_t type_id, uint16_t level) {
  if (type_id == 0) FailSilently();
  uint16_t bits = 0;
  if (level != 0) {
    CallHost(&EvaluatorCallbacks::GetPointerSize, &bits);
  } else {
    CallHost(&EvaluatorCallbacks::GetTypeSize, type_id, &bits);
  }
  return bits;
}

uint8_t read_target_u8(long long a) { return static_cast<uint8_t>(ReadBytes(a, 1)); }
int8_t read_target_i8(long long a) { return static_cast<int8_t>(ReadBytes(a, 1)); }
uint16_t read_target_u16(long long a) { return static_cast<uint16_t>(ReadBytes(a, 2)); }
int16_t read_target_i16(long long a) { return static_cast<int16_t>(ReadBytes(a, 2)); }
uint32_t read_target_u32(long long a) { return ReadBytes(a, 4); }
int32_t read_target_i32(long long a) { return static_cast<int32_t>(ReadBytes(a, 4)); }

}  // namespace exprion
}  // namespace tarvix
