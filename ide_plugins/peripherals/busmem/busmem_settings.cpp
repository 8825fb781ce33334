/*
 * Turns a Settings into the flat byte record the IDE keeps, and back. EncodeSettings appends the
 * fields one after another and DecodeSettings walks the same sequence with a Reader, so a field
 * added to one has to be added to the other at the same place, and to kFixedBytes. Decoding fills
 * a copy and hands it over after the last check, which is why a refused record leaves the caller's
 * settings alone. BytesPerRow stands apart: it turns one of the stored texts into a number from 1
 * to 65536.
 */
#include "busmem_settings.h"

#include <cstdlib>
#include <cstring>

namespace busmem {
namespace {

// The record's order of the address bits: A6, A5, A4, A3, A0, A1, A2.
const int kRecordBitOrder[7] = {0, 1, 2, 3, 6, 5, 4};

void PutInt(std::string* out, uint32_t value) {
  for (int i = 0; i < 4; ++i) out->push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

void PutText(std::string* out, const std::string& text) {
  out->append(text.c_str());  // up to a NUL inside, as the record can hold no more
  out->push_back('\0');
}

class Reader {
 public:
  Reader(const char* data, size_t length) : data_(data), length_(length) {}
  bool Int(uint32_t* value) {
    // at_ stays at or below length_, so the unsigned difference is the count of bytes left; with 3
    // left the read fails and at_ does not move.
    if (length_ - at_ < 4 || at_ > length_) return false;
    *value = 0;
    // Going through uint8_t keeps a byte such as 0xFF from being sign-extended over the higher
    // bytes.
    for (int i = 0; i < 4; ++i) *value |= static_cast<uint32_t>(static_cast<uint8_t>(data_[at_ + i])) << (8 * i);
    at_ += 4;
    return true;
  }
  bool Int(int32_t* value) {
    uint32_t v;
    if (!Int(&v)) return false;
    *value = static_cast<int32_t>(v);
    return true;
  }
  bool Text(std::string* text) {
    // The search ends with the record, so a text without its zero byte is a failure and not a read
    // past the buffer.
    const void* end = at_ < length_ ? memchr(data_ + at_, '\0', length_ - at_) : nullptr;
    if (!end) return false;
    size_t n = static_cast<size_t>(static_cast<const char*>(end) - (data_ + at_));
    text->assign(data_ + at_, n);
    at_ += n + 1;
    return true;
  }
  bool Bytes(uint8_t* out, size_t n) {
    if (length_ - at_ < n) return false;
    memcpy(out, data_ + at_, n);
    at_ += n;
    return true;
  }
  size_t at() const { return at_; }

 private:
  const char* data_;
  size_t length_;
  size_t at_ = 0;
};

// 20 four-byte numbers (80) and the 44 bytes of log_placement.
const size_t kFixedBytes = 124;  // everything but the five texts and their zero bytes

}  // namespace

std::string EncodeSettings(const Settings& s) {
  std::string out;
  PutInt(&out, s.back_colour);
  PutInt(&out, s.text_colour);
  PutInt(&out, s.main_colour);
  PutText(&out, s.data_pin);
  PutText(&out, s.clock_pin);
  for (int i : kRecordBitOrder) PutInt(&out, static_cast<uint32_t>(s.address[i]));
  PutInt(&out, static_cast<uint32_t>(s.address_bytes_index));
  PutInt(&out, static_cast<uint32_t>(s.address_bits_index));
  PutText(&out, s.bytes_per_row);
  PutInt(&out, static_cast<uint32_t>(s.memory_size));
  PutText(&out, s.word_address_format);
  PutText(&out, s.word_format);
  for (int32_t v : {s.info_bar_shown, s.click_shows_address, s.pull_up, s.grid_memory_size, s.logging, s.log_shown})
    PutInt(&out, static_cast<uint32_t>(v));
  out.append(reinterpret_cast<const char*>(s.log_placement), sizeof s.log_placement);
  PutInt(&out, static_cast<uint32_t>(s.follow));
  return out;
}

bool DecodeSettings(const char* record, int length, Settings* settings) {
  if (!record || length <= 0) return false;
  Reader r(record, static_cast<size_t>(length));
  Settings s = *settings;
  int32_t bits[7];
  bool ok = r.Int(&s.back_colour) && r.Int(&s.text_colour) && r.Int(&s.main_colour) && r.Text(&s.data_pin) &&
            r.Text(&s.clock_pin);
  // The bits wait in record order until the checks are done; slot 4 then goes to address[6], which
  // is A0.
  for (int i = 0; ok && i < 7; ++i) ok = r.Int(&bits[i]);
  ok = ok && r.Int(&s.address_bytes_index) && r.Int(&s.address_bits_index) && r.Text(&s.bytes_per_row) &&
       r.Int(&s.memory_size) && r.Text(&s.word_address_format) && r.Text(&s.word_format) && r.Int(&s.info_bar_shown) &&
       r.Int(&s.click_shows_address) && r.Int(&s.pull_up) && r.Int(&s.grid_memory_size) && r.Int(&s.logging) &&
       r.Int(&s.log_shown) && r.Bytes(s.log_placement, sizeof s.log_placement) && r.Int(&s.follow);
  if (!ok) return false;
  size_t texts = s.data_pin.size() + s.clock_pin.size() + s.bytes_per_row.size() + s.word_address_format.size() +
                 s.word_format.size() + 5;
  // Bytes left over after follow are refused as well.
  if (static_cast<size_t>(length) != kFixedBytes + texts || r.at() != static_cast<size_t>(length)) return false;
  for (int i = 0; i < 7; ++i) s.address[kRecordBitOrder[i]] = bits[i];
  *settings = s;
  return true;
}

// strtol gives 0 for text that does not start with a number, so "abc", "0" and "-3" all give 1,
// while "100000" gives 65536.
int BytesPerRow(const std::string& text) {
  long n = strtol(text.c_str(), nullptr, 10);
  if (n < 1) return 1;
  if (n > 65536) return 65536;
  return static_cast<int>(n);
}

}  // namespace busmem
