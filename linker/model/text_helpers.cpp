#include "linker/model/text_helpers.h"

#include <algorithm>
#include <charconv>
#include <cstring>

#include "linker/model/obj_id_map.h"

namespace tarvix {
namespace linker {

namespace {

// The value's hexadecimal digits, written from the last one back into the
// end of `written` (eight at most); their count.
int HexDigits(uint32_t value, char (&written)[8]) {
  static const char kDigits[] = "0123456789ABCDEF";
  int count = 0;
  do {
    written[7 - count++] = kDigits[value & 0xF];
    value >>= 4;
  } while (value != 0);
  return count;
}

}  // namespace

std::string TenthsText(int64_t tenths) {
  const uint64_t magnitude = tenths < 0 ? uint64_t(0) - uint64_t(tenths) : uint64_t(tenths);
  return (tenths < 0 ? "-" : "") + std::to_string(magnitude / 10) + "." + std::to_string(magnitude % 10);
}

std::string HexText(uint32_t value, int digits, bool prefix) {
  char written[8];
  const int count = HexDigits(value, written);
  const size_t zeros = digits > count ? static_cast<size_t>(digits - count) : 0;
  std::string text;
  text.reserve((prefix ? 2 : 0) + zeros + static_cast<size_t>(count));
  if (prefix) text += "0x";
  text.append(zeros, '0');
  text.append(written + 8 - count, static_cast<size_t>(count));
  return text;
}

void WriteHexValue(std::ostream& out, uint32_t value, int digits, bool prefix) {
  out << HexText(value, digits, prefix);
}

void WriteId(std::ostream& out, uint32_t id) {
  out << HexText(id, 8, true) << ":";
  uint32_t file_index = 0, local = 0;
  if (IdMap().FindOrigin(id, &file_index, &local))
    out << HexText(file_index, 3, true) << ":" << HexText(local, 8, true);
}

void WriteRepeated(std::ostream& out, int count, char c) {
  for (int i = 0; i < count; ++i) out << c;
}

CTextLine& CTextLine::AppendLong(const char* text, size_t length) {
  while (length > 0) {
    if (used_ == kSize) Flush();
    const size_t chunk = std::min(length, kSize - used_);
    std::memcpy(buffer_ + used_, text, chunk);
    used_ += chunk;
    text += chunk;
    length -= chunk;
  }
  return *this;
}

CTextLine& CTextLine::Hex(uint32_t value, int digits, bool prefix) {
  // As HexText: zero-padded to `digits`.
  char written[8];
  const int count = HexDigits(value, written);
  if (prefix) Append("0x", 2);
  if (digits > count) Repeat('0', digits - count);
  return Append(written + 8 - count, static_cast<size_t>(count));
}

CTextLine& CTextLine::Decimal(long long value) {
  char text[24];
  const auto result = std::to_chars(text, text + sizeof(text), value);
  return Append(text, static_cast<size_t>(result.ptr - text));
}

CTextLine& CTextLine::Repeat(char c, int count) {
  for (; count > 0; --count) *this << c;
  return *this;
}

}  // namespace linker
}  // namespace tarvix
