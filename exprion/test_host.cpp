#include "test_host.h"

#include <cstring>

namespace tarvix {
namespace exprion {
namespace {

std::map<int32_t, FakeHost*>& Hosts() {
  static std::map<int32_t, FakeHost*> hosts;
  return hosts;
}

FakeHost* Find(int32_t context) {
  auto it = Hosts().find(context);
  return it == Hosts().end() ? nullptr : it->second;
}

const FakeHost::type_facts* FindType(int32_t context, int32_t type) {
  FakeHost* host = Find(context);
  if (host == nullptr) return nullptr;
  auto it = host->types.find(type);
  return it == host->types.end() ? nullptr : &it->second;
}

// Symbols are unknown to this host.
uint8_t NoSymbolType(int32_t, const char*, int32_t, int32_t*) { return 0; }
uint8_t NoDimensions(int32_t, const char*, int32_t, uint16_t*, uint16_t**) { return 0; }
uint8_t NoPointerLevel(int32_t, const char*, int32_t, uint16_t*) { return 0; }
uint8_t NoMemberOffset(int32_t, const char*, int32_t, uint32_t*) { return 0; }
uint8_t NoValue(int32_t, const char*, uint8_t*, uint8_t*) { return 0; }
uint8_t NoAddress(int32_t, const char*, uint32_t*) { return 0; }

template <bool FakeHost::type_facts::*Fact>
uint8_t TypeFlag(int32_t context, int32_t type, uint8_t* flag) {
  const FakeHost::type_facts* facts = FindType(context, type);
  if (facts == nullptr) return 0;
  *flag = facts->*Fact ? 1 : 0;
  return 1;
}

uint8_t TypeSize(int32_t context, int32_t type, uint16_t* bits) {
  const FakeHost::type_facts* facts = FindType(context, type);
  if (facts == nullptr) return 0;
  *bits = facts->bits;
  return 1;
}

uint8_t PointerSize(int32_t context, uint16_t* bits) {
  FakeHost* host = Find(context);
  if (host == nullptr) return 0;
  *bits = host->pointer_bits;
  return 1;
}

uint8_t ReadByte(int32_t context, uint32_t address, uint8_t* byte) {
  FakeHost* host = Find(context);
  if (host == nullptr) return 0;
  auto it = host->memory.find(address);
  if (it == host->memory.end()) return 0;
  *byte = it->second;
  return 1;
}

}  // namespace

FakeHost::FakeHost() {
  static int32_t next_context = 0x4000;
  context = ++next_context;
  Hosts()[context] = this;
  // Values without a host type, such as literals, are no integers of the
  // host's: they show in decimal.
  types[0].is_basic = false;
}

FakeHost::~FakeHost() { Hosts().erase(context); }

EvaluatorCallbacks FakeHost::Table() {
  EvaluatorCallbacks t;
  t.GetSymbolType = NoSymbolType;
  t.GetSymbolDimensions = NoDimensions;
  t.GetSymbolPointerLevel = NoPointerLevel;
  t.GetMemberOffset = NoMemberOffset;
  t.GetSymbolValue = NoValue;
  t.GetSymbolAddress = NoAddress;
  t.IsStructType = TypeFlag<&type_facts::is_struct>;
  t.IsBasicType = TypeFlag<&type_facts::is_basic>;
  t.IsFloatType = TypeFlag<&type_facts::is_float>;
  t.GetTypeSize = TypeSize;
  t.IsSignedType = TypeFlag<&type_facts::is_signed>;
  t.GetPointerSize = PointerSize;
  t.ReadMemoryByte = ReadByte;
  return t;
}

void FakeHost::WriteText(uint32_t byte_address, const std::string& text) {
  for (size_t i = 0; i <= text.size(); ++i) {
    memory[byte_address + static_cast<uint32_t>(i)] = i < text.size() ? static_cast<uint8_t>(text[i]) : 0;
  }
}

TestHost::TestHost() {
  if (!library_.Open(std::string(TARVIX_BIN_DIR) + "/libexprion.so", &load_error_)) return;
  init_ = library_.Function<ExprionInitFn>("Init");
  evaluate_ = library_.Function<ExprionEvaluateFn>("Evaluate");
}

TestHost::outcome TestHost::Evaluate(const std::string& expression, int format, int output_size) {
  static const char kUntouched[] = "<untouched>";
  char output[512];
  char error[512];
  std::strcpy(output, kUntouched);
  std::strcpy(error, kUntouched);
  int returned = evaluate_(expression.c_str(), output, output_size, format, error);
  return {returned, output, error};
}

}  // namespace exprion
}  // namespace tarvix
