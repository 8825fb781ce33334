#include "values/value_formatter.h"

#include <cinttypes>
#include <cstdio>

#include "values/host_callbacks.h"

namespace tarvix {
namespace exprion {
namespace {

template <typename... Args>
std::string Printf(const char* format, Args... args) {
  char text[64];
  std::snprintf(text, sizeof text, format, args...);
  return text;
}

struct radix_form {
  const char* format;
  uint32_t mask;
};

// Indexed by value width: 8, 16, 24, 32 bits and anything else. A 24-bit
// value keeps all 32 bits (a negative one shows eight digits).
radix_form HexadecimalForm(uint16_t width) {
  switch (width) {
    case 8: return {"#0x%02" PRIX32, 0xFFu};
    case 16: return {"#0x%04" PRIX32, 0xFFFFu};
    case 24: return {"#0x%06" PRIX32, 0xFFFFFFFFu};
    case 32: return {"#0x%08" PRIX32, 0xFFFFFFFFu};
    default: return {"#0x%" PRIX32, 0xFFFFFFFFu};
  }
}

radix_form OctalForm(uint16_t width) {
  switch (width) {
    case 8: return {"#0%" PRIo32, 0xFFu};
    case 16: return {"#0%" PRIo32, 0xFFFFu};
    default: return {"#0%" PRIo32, 0xFFFFFFFFu};
  }
}

bool AskFlag(uint8_t (*EvaluatorCallbacks::*entry)(int32_t, int32_t, uint8_t*), int32_t type) {
  uint8_t flag = 0;
  CallHost(entry, type, &flag);
  return flag != 0;
}

}  // namespace

std::string value_formatter::operator()(bool b) const { return Printf("#%s", b ? "true" : "false"); }

std::string value_formatter::operator()(double d) const {
  // Shown in single precision, as the target holds it.
  return Printf("#%f", static_cast<double>(static_cast<float>(d)));
}

std::string value_formatter::Integer(long long v) const {
  std::string decimal = Printf("%lld", v);
  int32_t type = shown_.get_type_id();
  if (!AskFlag(&EvaluatorCallbacks::IsBasicType, type)) return decimal;
  uint16_t type_bits = 0;
  CallHost(&EvaluatorCallbacks::GetTypeSize, type, &type_bits);
  bool is_signed = AskFlag(&EvaluatorCallbacks::IsSignedType, type);
  uint16_t level = shown_.indirection();
  if (type_bits == 8 && !is_signed && level == 1) return CharacterPointer(v);

  if (selector_ != kFormatHexadecimal && selector_ != kFormatOctal) return decimal;
  uint16_t width = type_size_bits(type, level);
  radix_form form = selector_ == kFormatHexadecimal ? HexadecimalForm(width) : OctalForm(width);
  return Printf(form.format, static_cast<uint32_t>(v) & form.mask);
}

std::string value_formatter::CharacterPointer(long long v) const {
  uint32_t address = static_cast<uint32_t>(v);
  std::string text = Printf("#0x%" PRIX32, address) + " \"";
  int taken = 0;
  for (; taken < kMaxShownCharacters; ++taken) {
    uint32_t byte_address = address + static_cast<uint32_t>(taken);
    uint8_t byte = read_target_u8(static_cast<long long>(byte_address) * 8);
    if (byte == 0) break;
    text += static_cast<char>(byte);
  }
  if (taken == kMaxShownCharacters) text += "...";
  return text + "\"";
}

std::string format_result(const result& shown, int selector) {
  return boost::apply_visitor(value_formatter(selector, shown), shown.value);
}

}  // namespace exprion
}  // namespace tarvix
