/*
 * Turns port values, pin numbers and settings into text or bytes and back, without touching pins
 * or windows. Encoding and decoding share one little-endian layout through two integer helpers, so
 * a change to one side needs the same change on the other. No state is kept between calls.
 */
#include "bcd_port.h"

#include <cctype>
#include <cstdio>
#include <cstring>

namespace bcd {
namespace {

void PutInt(std::string* out, int32_t value) {
  uint32_t v = static_cast<uint32_t>(value);
  for (int i = 0; i < 4; ++i) out->push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// Bytes are widened as unsigned, so 0xFF is not sign-extended over its neighbours; three bytes
// give at most 0xFFFFFF.
int32_t GetInt(const char* at, int bytes) {
  uint32_t v = 0;
  for (int i = 0; i < bytes; ++i) v |= static_cast<uint32_t>(static_cast<unsigned char>(at[i])) << (8 * i);
  return static_cast<int32_t>(v);
}

}  // namespace

std::string FormatDigits(uint8_t value, int mode) {
  if (mode != 0 && mode != 1) return std::string();
  std::string text;
  for (int nibble : {value >> 4, value & 0xF}) {
    char digits[8];
    snprintf(digits, sizeof digits, mode == 0 ? "%d" : "%X", nibble);
    // In mode 0 the nibble 10 prints as "10" and keeps only its "0".
    text.push_back(digits[strlen(digits) - 1]);
  }
  return text;
}

std::string PinName(const std::string& port, int bit) {
  if (port.empty()) return std::string();
  return std::string("R") + static_cast<char>(std::toupper(static_cast<unsigned char>(port.back()))) +
         std::to_string(bit);
}

std::string EncodeSettings(const Settings& settings) {
  std::string record = settings.port;
  record.push_back('\0');
  PutInt(&record, settings.colour);
  PutInt(&record, settings.mode);
  return record;
}

void DecodeSettings(const char* record, int length, Settings* settings) {
  if (!record || length <= 0) return;
  const char* end = static_cast<const char*>(memchr(record, '\0', static_cast<size_t>(length)));
  if (!end) return;
  int n = static_cast<int>(end - record);
  settings->port.assign(record, static_cast<size_t>(n));
  const char* rest = end + 1;
  int left = length - n - 1;
  // "PortC" has n = 5, so a length of 9 leaves three colour bytes.
  if (length == n + 4) {
    settings->colour = GetInt(rest, 3);
    return;
  }
  if (left >= 4) settings->colour = GetInt(rest, 4);
  if (left >= 8) settings->mode = GetInt(rest + 4, 4);
}

}  // namespace bcd
