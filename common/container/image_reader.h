// Reads the fields of an object image. Reading past the end yields zeros and
// marks the reader as overrun, the way a stream fails, so that a reader of
// sections can check once after a record instead of after every field.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace tarvix {
namespace container {

class ImageReader {
 public:
  ImageReader(const char* data, size_t size) : data_(data), size_(size) {}
  explicit ImageReader(const std::string& image)
      : ImageReader(image.data(), image.size()) {}

  // Inline: every field of every record passes through these.
  uint8_t U8() {
    if (position_ >= size_) {
      overrun_ = true;
      return 0;
    }
    return uint8_t(data_[position_++]);
  }
  uint16_t U16() {
    uint16_t low = U8();
    return uint16_t(low | (uint16_t(U8()) << 8));
  }
  uint32_t U32() {
    uint32_t low = U16();
    return low | (uint32_t(U16()) << 16);
  }
  // u16 length and that many bytes.
  std::string Text();
  std::string Bytes(size_t count);
  // The next byte without consuming it; false at the end.
  bool Peek(uint8_t* byte) const;
  // Up to count bytes from the current position, not consumed (for the
  // "Bytes:" dump that follows a bad tag).
  std::string NextBytes(size_t count) const;

  bool AtEnd() const { return position_ >= size_; }
  bool overrun() const { return overrun_; }
  size_t position() const { return position_; }
  size_t size() const { return size_; }

 private:
  const char* data_;
  size_t size_;
  size_t position_ = 0;
  bool overrun_ = false;
};

}  // namespace container
}  // namespace tarvix
