#include "tgx/input_file.h"

#include <cstring>

#include "platform/platform.h"

namespace tarvix {
namespace tgx {

bool ReadInputText(const std::string& path, std::string* text) {
  std::string raw;
  if (!platform::ReadWholeFile(path, &raw)) return false;
  // Most files have no carriage return at all: the text is the file. A CR
  // before a LF drops out; the runs between them move down in one piece.
  const char* data = raw.data();
  const size_t size = raw.size();
  const void* cr = std::memchr(data, '\r', size);
  if (!cr) {
    *text = std::move(raw);
    return true;
  }
  text->clear();
  text->reserve(size);
  size_t from = 0;
  size_t at = static_cast<size_t>(static_cast<const char*>(cr) - data);
  while (true) {
    if (at + 1 < size && data[at + 1] == '\n') {
      text->append(data + from, at - from);
      from = at + 1;
    }
    const void* next = at + 1 < size ? std::memchr(data + at + 1, '\r', size - at - 1) : nullptr;
    if (!next) break;
    at = static_cast<size_t>(static_cast<const char*>(next) - data);
  }
  text->append(data + from, size - from);
  return true;
}

}  // namespace tgx
}  // namespace tarvix
