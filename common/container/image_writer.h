// Appends the fields of an object image: little-endian integers, texts and
// tags, with counts that are patched once a section is complete.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace tarvix {
namespace container {

class ImageWriter {
 public:
  void U8(uint8_t value) { bytes_.push_back(char(value)); }
  void U16(uint16_t value);
  void U32(uint32_t value);
  void Tag(uint8_t tag) { U8(tag); }
  // u16 length (the text's length cut to 16 bits), then exactly that many
  // bytes of the text.
  void Text(const std::string& text);
  void Bytes(const void* data, size_t size);

  // Writes a u16 0 and returns where, for PatchU16 once the count is known.
  size_t PlaceholderU16();
  void PatchU16(size_t position, uint16_t value);

  // The head of a scope block without types or variables, up to and with
  // its code tag: what follows is the code section's count and elements.
  // A code section too long for its 16-bit count goes on in such a block
  // nested in its last place.
  void EmptyScopeHead(uint32_t scope_id);

  size_t size() const { return bytes_.size(); }
  const std::string& bytes() const { return bytes_; }
  std::string& bytes() { return bytes_; }

 private:
  std::string bytes_;
};

}  // namespace container
}  // namespace tarvix
