/*
 * Turns Intel HEX text into a sparse map from byte address to byte, then pairs those bytes into
 * 16-bit words. ReadHexFileWords runs both steps on a file's contents and assigns the caller's
 * words only once the whole text has parsed. Parsing stops at the first bad record, and bytes
 * stored from earlier records stay in the map.
 */
#include "intel_hex.h"

#include <cctype>
#include <fstream>
#include <iterator>
#include <vector>

namespace tarvix {

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

bool ReadIntelHex(const std::string& text, std::map<uint32_t, uint8_t>* bytes, std::string* error) {
  uint32_t base = 0;
  size_t pos = 0;
  int line_no = 0;
  bool ended = false;
  while (pos < text.size() && !ended) {
    size_t end = text.find('\n', pos);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(pos, end - pos);
    pos = end + 1;
    ++line_no;
    while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back()))) line.pop_back();
    // Blank lines are skipped after being counted, so error messages still give the file's own
    // line numbers.
    if (line.empty()) continue;
    auto fail = [&](const std::string& why) {
      *error = "line " + std::to_string(line_no) + ": " + why;
      return false;
    };
    // Eleven characters are the colon plus five bytes (count, two of address, type, checksum), so
    // rec[0] to rec[3] exist below.
    if (line[0] != ':' || line.size() < 11 || (line.size() - 1) % 2 != 0)
      return fail("not an Intel HEX record");
    std::vector<uint8_t> rec;
    for (size_t i = 1; i + 1 < line.size(); i += 2) {
      int hi = HexDigit(line[i]), lo = HexDigit(line[i + 1]);
      if (hi < 0 || lo < 0) return fail("bad hexadecimal digit");
      rec.push_back(static_cast<uint8_t>(hi * 16 + lo));
    }
    uint8_t sum = 0;
    // The sum wraps at 8 bits and must end at zero: 00 00 00 01 FF adds up to 0x100, which is kept
    // as 0.
    for (uint8_t b : rec) sum = static_cast<uint8_t>(sum + b);
    if (sum != 0) return fail("checksum mismatch");
    size_t count = rec[0];
    if (rec.size() != count + 5) return fail("record length does not match its count");
    uint32_t offset = (static_cast<uint32_t>(rec[1]) << 8) | rec[2];
    switch (rec[3]) {
      case 0x00:
        for (size_t i = 0; i < count; ++i) (*bytes)[base + offset + static_cast<uint32_t>(i)] = rec[4 + i];
        break;
      case 0x01:
        ended = true;
        break;
      case 0x02:
        if (count != 2) return fail("bad segment address record");
        base = ((static_cast<uint32_t>(rec[4]) << 8) | rec[5]) << 4;
        break;
      case 0x04:
        if (count != 2) return fail("bad linear address record");
        // The base holds for later data records until another address record replaces it; bytes 00
        // 30 give 0x300000.
        base = ((static_cast<uint32_t>(rec[4]) << 8) | rec[5]) << 16;
        break;
      case 0x03:
      case 0x05:
        break;  // start addresses mean nothing to a PIC image
      default:
        return fail("unknown record type");
    }
  }
  // Text cut off between records passes every line check, so only the missing end record reveals
  // it.
  if (!ended) {
    *error = "no end-of-file record";
    return false;
  }
  return true;
}

std::map<uint32_t, uint16_t> ProgramWords(const std::map<uint32_t, uint8_t>& bytes) {
  std::map<uint32_t, uint16_t> words;
  for (const auto& b : bytes) {
    if (b.first & 1) continue;
    auto hi = bytes.find(b.first + 1);
    // Low byte 0x34 with high byte 0x12 gives 0x1234; without the high byte it gives 0xFF34.
    words[b.first] = static_cast<uint16_t>(b.second | ((hi == bytes.end() ? 0xFF : hi->second) << 8));
  }
  return words;
}

bool ReadHexFileWords(const std::string& path, std::map<uint32_t, uint16_t>* words, std::string* error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    *error = "cannot read '" + path + "'";
    return false;
  }
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::map<uint32_t, uint8_t> bytes;
  if (!ReadIntelHex(text, &bytes, error)) return false;
  *words = ProgramWords(bytes);
  return true;
}

}  // namespace tarvix
