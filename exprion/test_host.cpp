#include "test_host.h"

#include <cstdio>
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

void Log(FakeHost* host, const std::string& call) {
  if (host != nullptr) host->calls.push_back(call);
}

std::string Hex(uint32_t number) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%X", number);
  return text;
}

const FakeHost::type_facts* FindType(FakeHost* host, int32_t type) {
  if (host == nullptr) return nullptr;
  auto it = host->types.find(type);
  return it == host->types.end() ? nullptr : &it->second;
}

// What GetSymbolType, GetSymbolDimensions and GetSymbolPointerLevel share:
// a program symbol for scope 0, else a member of the structure type.
struct declared {
  int32_t type;
  uint16_t pointer_level;
  const std::vector<uint16_t>* dimensions;
};

bool FindDeclared(FakeHost* host, const char* name, int32_t scope, declared* out) {
  if (host == nullptr || name == nullptr) return false;
  if (scope == 0) {
    auto it = host->symbols.find(name);
    if (it == host->symbols.end()) return false;
    *out = {it->second.type, it->second.pointer_level, &it->second.dimensions};
    return true;
  }
  auto it = host->members.find({scope, name});
  if (it == host->members.end()) return false;
  *out = {it->second.type, it->second.pointer_level, &it->second.dimensions};
  return true;
}

std::string Scoped(const char* name, int32_t scope) {
  return std::string(name ? name : "<null>") + " " + std::to_string(scope);
}

uint8_t SymbolType(int32_t context, const char* name, int32_t scope, int32_t* type) {
  FakeHost* host = Find(context);
  Log(host, "GetSymbolType " + Scoped(name, scope));
  declared d;
  if (!FindDeclared(host, name, scope, &d)) return 0;
  *type = d.type;
  return 1;
}

uint8_t SymbolDimensions(int32_t context, const char* name, int32_t scope, uint16_t* count, uint16_t** sizes) {
  FakeHost* host = Find(context);
  Log(host, "GetSymbolDimensions " + Scoped(name, scope));
  declared d;
  if (!FindDeclared(host, name, scope, &d)) return 0;
  *count = static_cast<uint16_t>(d.dimensions->size());
  for (size_t i = 0; i < d.dimensions->size() && i < 16; ++i) (*sizes)[i] = (*d.dimensions)[i];
  return 1;
}

uint8_t SymbolPointerLevel(int32_t context, const char* name, int32_t scope, uint16_t* level) {
  FakeHost* host = Find(context);
  Log(host, "GetSymbolPointerLevel " + Scoped(name, scope));
  declared d;
  if (!FindDeclared(host, name, scope, &d)) return 0;
  *level = d.pointer_level;
  return 1;
}

uint8_t MemberOffset(int32_t context, const char* member, int32_t owner, uint32_t* offset) {
  FakeHost* host = Find(context);
  Log(host, "GetMemberOffset " + Scoped(member, owner));
  if (host == nullptr || member == nullptr) return 0;
  auto it = host->members.find({owner, member});
  if (it == host->members.end()) return 0;
  *offset = it->second.bit_offset;
  return 1;
}

uint8_t SymbolValue(int32_t context, const char* name, uint8_t* buffer8, uint8_t* is_address) {
  FakeHost* host = Find(context);
  Log(host, std::string("GetSymbolValue ") + (name ? name : "<null>"));
  if (host == nullptr || name == nullptr) return 0;
  auto it = host->symbols.find(name);
  if (it == host->symbols.end()) return 0;
  const FakeHost::symbol_facts& s = it->second;
  std::memset(buffer8, 0, 8);
  if (s.by_location) {
    for (int k = 0; k < 4; ++k) buffer8[k] = static_cast<uint8_t>(s.bit_address >> (8 * k));
    *is_address = 1;
    return 1;
  }
  const FakeHost::type_facts* type = FindType(host, s.type);
  if (type == nullptr) return 0;
  int count = (s.pointer_level != 0 ? host->pointer_bits : type->bits) / 8;
  if (count > 8) count = 8;
  for (int k = 0; k < count; ++k) {
    auto byte = host->memory.find((s.bit_address >> 3) + k);
    if (byte == host->memory.end()) return 0;
    buffer8[k] = byte->second;
  }
  *is_address = 0;
  return 1;
}

uint8_t SymbolAddress(int32_t context, const char* name, uint32_t* address) {
  FakeHost* host = Find(context);
  Log(host, std::string("GetSymbolAddress ") + (name ? name : "<null>"));
  if (host == nullptr || name == nullptr) return 0;
  auto it = host->symbols.find(name);
  if (it == host->symbols.end()) return 0;
  *address = it->second.bit_address;
  return 1;
}

template <bool FakeHost::type_facts::*Fact>
uint8_t TypeFlag(int32_t context, int32_t type, uint8_t* flag) {
  static const char* const kName = Fact == &FakeHost::type_facts::is_struct  ? "IsStructType"
                                   : Fact == &FakeHost::type_facts::is_basic ? "IsBasicType"
                                   : Fact == &FakeHost::type_facts::is_float ? "IsFloatType"
                                                                             : "IsSignedType";
  FakeHost* host = Find(context);
  Log(host, std::string(kName) + " " + std::to_string(type));
  const FakeHost::type_facts* facts = FindType(host, type);
  if (facts == nullptr) return 0;
  *flag = facts->*Fact ? 1 : 0;
  return 1;
}

uint8_t TypeSize(int32_t context, int32_t type, uint16_t* bits) {
  FakeHost* host = Find(context);
  Log(host, "GetTypeSize " + std::to_string(type));
  const FakeHost::type_facts* facts = FindType(host, type);
  if (facts == nullptr) return 0;
  *bits = facts->bits;
  return 1;
}

uint8_t PointerSize(int32_t context, uint16_t* bits) {
  FakeHost* host = Find(context);
  Log(host, "GetPointerSize");
  if (host == nullptr) return 0;
  *bits = host->pointer_bits;
  return 1;
}

uint8_t ReadByte(int32_t context, uint32_t address, uint8_t* byte) {
  FakeHost* host = Find(context);
  Log(host, "ReadMemoryByte " + Hex(address));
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
  t.GetSymbolType = SymbolType;
  t.GetSymbolDimensions = SymbolDimensions;
  t.GetSymbolPointerLevel = SymbolPointerLevel;
  t.GetMemberOffset = MemberOffset;
  t.GetSymbolValue = SymbolValue;
  t.GetSymbolAddress = SymbolAddress;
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

void FakeHost::WriteNumber(uint32_t byte_address, unsigned long long number, int count) {
  for (int k = 0; k < count; ++k) memory[byte_address + k] = static_cast<uint8_t>(number >> (8 * k));
}

void FakeHost::WriteSingle(uint32_t byte_address, float number) {
  uint32_t bits = 0;
  std::memcpy(&bits, &number, sizeof bits);
  WriteNumber(byte_address, bits, 4);
}

std::vector<std::string> FakeHost::TakeCalls() {
  std::vector<std::string> taken;
  taken.swap(calls);
  return taken;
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
