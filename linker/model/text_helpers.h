// Number and id texts shared by the listings, the assembly text and the dumps.
#pragma once

#include <cstdint>
#include <cstring>
#include <ostream>
#include <string>

namespace tarvix {
namespace linker {

// Upper-case hexadecimal, zero-padded to the number of digits, with "0x"
// when prefix is set.
std::string HexText(uint32_t value, int digits, bool prefix);
// A count of tenths as a decimal with one place: -408 is "-40.8", -5 "-0.5".
std::string TenthsText(int64_t tenths);
// The same written to a stream, whose format settings are left alone.
void WriteHexValue(std::ostream& out, uint32_t value, int digits, bool prefix);
// "0x" and 8 digits and ":"; for a translated id also its file index and
// local id.
void WriteId(std::ostream& out, uint32_t id);
void WriteRepeated(std::ostream& out, int count, char c);

// The text of a line gathered in a buffer and written to its stream in few
// writes (when the buffer fills and at the end): an insertion into a stream
// costs far more than copying its bytes. Numbers come out as a stream with
// its default format writes them.
class CTextLine {
 public:
  explicit CTextLine(std::ostream& out) : out_(out) {}
  ~CTextLine() { Flush(); }
  CTextLine(const CTextLine&) = delete;
  CTextLine& operator=(const CTextLine&) = delete;

  CTextLine& operator<<(char c) {
    if (used_ == kSize) Flush();
    buffer_[used_++] = c;
    return *this;
  }
  CTextLine& operator<<(const char* text) { return Append(text, std::char_traits<char>::length(text)); }
  CTextLine& operator<<(const std::string& text) { return Append(text.data(), text.size()); }
  CTextLine& Append(const char* text, size_t length) {
    if (length > kSize - used_) return AppendLong(text, length);
    std::memcpy(buffer_ + used_, text, length);
    used_ += length;
    return *this;
  }
  // As HexText.
  CTextLine& Hex(uint32_t value, int digits, bool prefix);
  CTextLine& Decimal(long long value);
  CTextLine& Repeat(char c, int count);
  void Flush() {
    if (used_ != 0) out_.write(buffer_, static_cast<std::streamsize>(used_));
    used_ = 0;
  }

 private:
  CTextLine& AppendLong(const char* text, size_t length);

  static constexpr size_t kSize = 256;
  std::ostream& out_;
  size_t used_ = 0;
  char buffer_[kSize];
};

}  // namespace linker
}  // namespace tarvix
