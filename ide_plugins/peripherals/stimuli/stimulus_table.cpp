/*
 * Turns the stimulus table, one byte per tick with one bit per line, into files and back, and does
 * the same for the settings record. A direction mask splits each byte: set bits are drawn levels
 * that sampling and clearing keep, clear bits hold recorded samples. Both decoders check the whole
 * input before writing any output, so a refused record leaves the caller's data as it was.
 */
#include "stimulus_table.h"

#include <algorithm>
#include <cstring>

namespace stimuli {

StimulusTable ResizedTable(const StimulusTable& old, uint32_t start, uint32_t end) {
  StimulusTable table;
  table.start = start;
  table.end = end;
  // An end at or below the start gives an empty table; the plain unsigned difference would wrap to
  // a huge size.
  table.entries.assign(end > start ? end - start : 0, 0);
  // Going from [0, 100) to [50, 150) copies ticks 50 to 99 to indexes 0 to 49; the rest stay zero.
  // Ranges that don't overlap copy nothing.
  uint32_t from = std::max(start, old.start), to = std::min(end, old.end);
  for (uint32_t t = from; t < to && t >= from; ++t) table.entries[t - start] = old.entries[t - old.start];
  return table;
}

void WriteSampleForward(StimulusTable* table, uint32_t tick, uint8_t sample, uint8_t direction) {
  if (!table->Covers(tick)) return;
  // Driven bits are masked out of the sample so they can't be ORed over drawn levels: direction
  // 0x01, sample 0x05 and entry 0x03 give 0x05.
  uint8_t kept = direction, taken = static_cast<uint8_t>(sample & ~direction);
  for (size_t k = tick - table->start; k < table->entries.size(); ++k)
    table->entries[k] = static_cast<uint8_t>((table->entries[k] & kept) | taken);
}

void ClearSampledLines(StimulusTable* table, uint8_t direction) {
  for (uint8_t& e : table->entries) e &= direction;
}

std::string PinPrefix(const std::string& port) {
  if (port.size() != 5) return std::string();
  static const char kPort[] = "port";
  for (size_t i = 0; i < 4; ++i)
    if (static_cast<char>(tolower(static_cast<unsigned char>(port[i]))) != kPort[i]) return std::string();
  char letter = static_cast<char>(toupper(static_cast<unsigned char>(port[4])));
  if (letter < 'A' || letter > 'L') return std::string();
  return std::string("R") + letter;
}

std::string PinName(const std::string& port, int line) {
  // The line is appended as one character, so it must be a single digit: "portb" and 3 give "RB3".
  std::string prefix = PinPrefix(port);
  return prefix.empty() ? std::string() : prefix + static_cast<char>('0' + line);
}

void PutUint32(std::string* out, uint32_t value) {
  for (int i = 0; i < 4; ++i) out->push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

uint32_t GetUint32(const char* bytes) {
  // Read as unsigned, since a signed char above 0x7F would sign-extend into the higher bytes.
  const auto* b = reinterpret_cast<const unsigned char*>(bytes);
  return static_cast<uint32_t>(b[0]) | (static_cast<uint32_t>(b[1]) << 8) | (static_cast<uint32_t>(b[2]) << 16) |
         (static_cast<uint32_t>(b[3]) << 24);
}

std::string EncodeStimulusFile(const StimulusTable& table, uint8_t direction) {
  std::string out;
  PutUint32(&out, table.start);
  PutUint32(&out, table.end);
  out.push_back(static_cast<char>(direction));
  out.append(table.entries.begin(), table.entries.end());
  return out;
}

bool DecodeStimulusFile(const std::string& bytes, StimulusTable* table, uint8_t* direction) {
  // Ensures that the header is present and that the subtraction of 9 below can't wrap.
  if (bytes.size() < 9) return false;
  uint32_t start = GetUint32(bytes.data()), end = GetUint32(bytes.data() + 4);
  // The file must hold the span its header announces: the header alone
  // never decides how much is taken.
  if (end <= start || bytes.size() - 9 < static_cast<size_t>(end - start)) return false;
  table->start = start;
  table->end = end;
  table->entries.assign(bytes.begin() + 9, bytes.begin() + 9 + (end - start));
  *direction = static_cast<uint8_t>(bytes[8]);
  return true;
}

std::string EncodeSettings(const Settings& s) {
  std::string out = s.port;
  out.push_back('\0');
  out.push_back(static_cast<char>(s.direction));
  PutUint32(&out, static_cast<uint32_t>(s.follow));
  PutUint32(&out, s.start);
  PutUint32(&out, s.end);
  PutUint32(&out, s.span);
  return out;
}

bool DecodeSettings(const char* record, int length, Settings* settings) {
  if (!record || length <= 0) return false;
  const char* zero = static_cast<const char*>(memchr(record, '\0', static_cast<size_t>(length)));
  if (!zero) return false;
  size_t n = static_cast<size_t>(zero - record);
  // After the name come its zero byte, the direction byte and four 4-byte fields, 18 in all;
  // "PortB" needs 23. Extra bytes are ignored.
  if (static_cast<size_t>(length) < n + 18) return false;
  Settings s;
  s.port.assign(record, n);
  s.direction = static_cast<uint8_t>(record[n + 1]);
  s.follow = static_cast<int32_t>(GetUint32(record + n + 2));
  s.start = GetUint32(record + n + 6);
  s.end = GetUint32(record + n + 10);
  s.span = GetUint32(record + n + 14);
  if (s.end <= s.start) return false;
  *settings = s;
  return true;
}

}  // namespace stimuli
