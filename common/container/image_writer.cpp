#include "container/image_writer.h"

#include "container/container_format.h"

namespace tarvix {
namespace container {

void ImageWriter::U16(uint16_t value) {
  U8(uint8_t(value));
  U8(uint8_t(value >> 8));
}

void ImageWriter::U32(uint32_t value) {
  U16(uint16_t(value));
  U16(uint16_t(value >> 16));
}

void ImageWriter::Text(const std::string& text) {
  uint16_t length = uint16_t(text.size());
  U16(length);
  bytes_.append(text, 0, length);
}

void ImageWriter::Bytes(const void* data, size_t size) {
  bytes_.append(static_cast<const char*>(data), size);
}

size_t ImageWriter::PlaceholderU16() {
  size_t position = bytes_.size();
  U16(0);
  return position;
}

void ImageWriter::PatchU16(size_t position, uint16_t value) {
  bytes_[position] = char(uint8_t(value));
  bytes_[position + 1] = char(uint8_t(value >> 8));
}

void ImageWriter::EmptyScopeHead(uint32_t scope_id) {
  Tag(kTagScopeStart);
  U32(scope_id);
  Tag(kTagStructSection);
  U16(0);
  Tag(kTagEnd);
  Tag(kTagVarSection);
  U16(0);
  Tag(kTagEnd);
  Tag(kTagCode);
}

}  // namespace container
}  // namespace tarvix
