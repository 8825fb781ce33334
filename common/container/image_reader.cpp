#include "container/image_reader.h"

#include <algorithm>

namespace tarvix {
namespace container {

uint8_t ImageReader::U8() {
  if (position_ >= size_) {
    overrun_ = true;
    return 0;
  }
  return uint8_t(data_[position_++]);
}

uint16_t ImageReader::U16() {
  uint16_t low = U8();
  return uint16_t(low | (uint16_t(U8()) << 8));
}

uint32_t ImageReader::U32() {
  uint32_t low = U16();
  return low | (uint32_t(U16()) << 16);
}

std::string ImageReader::Text() { return Bytes(U16()); }

std::string ImageReader::Bytes(size_t count) {
  size_t available = std::min(count, size_ - std::min(position_, size_));
  std::string result(data_ + position_, available);
  position_ += available;
  if (available < count) overrun_ = true;
  return result;
}

bool ImageReader::Peek(uint8_t* byte) const {
  if (position_ >= size_) return false;
  *byte = uint8_t(data_[position_]);
  return true;
}

std::string ImageReader::NextBytes(size_t count) const {
  if (position_ >= size_) return std::string();
  return std::string(data_ + position_, std::min(count, size_ - position_));
}

}  // namespace container
}  // namespace tarvix
