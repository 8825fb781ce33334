#include "container/image_reader.h"

#include <algorithm>

namespace tarvix {
namespace container {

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
