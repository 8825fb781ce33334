#include "tgx/input_file.h"

#include "platform/platform.h"

namespace tarvix {
namespace tgx {

bool ReadInputText(const std::string& path, std::string* text) {
  std::string raw;
  if (!platform::ReadWholeFile(path, &raw)) return false;
  text->clear();
  text->reserve(raw.size());
  for (size_t i = 0; i < raw.size(); ++i) {
    if (raw[i] == '\r' && i + 1 < raw.size() && raw[i + 1] == '\n') continue;
    text->push_back(raw[i]);
  }
  return true;
}

}  // namespace tgx
}  // namespace tarvix
