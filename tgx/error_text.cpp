#include "tgx/error_text.h"

#include <cstring>

#include "tgx/tgx_exports.h"

namespace tarvix {
namespace tgx {

const char kNullFileNameText[] = "NULL passed as input file name";

void SetErrorText(char* error_text, const std::string& text) {
  if (!error_text) return;
  size_t n = text.size() < TGX_ERROR_TEXT_SIZE - 1 ? text.size() : TGX_ERROR_TEXT_SIZE - 1;
  std::memcpy(error_text, text.data(), n);
  error_text[n] = '\0';
}

// Texts are composed, never used as format strings: a '%' in a path or a
// device name is kept as it is.
std::string CouldNotOpenText(const std::string& path) {
  return "could not open input file '" + path + "'";
}

std::string ParseErrorText(const std::string& path, int line, int column) {
  return "error in " + path + ":" + std::to_string(line) + ":" + std::to_string(column);
}

std::string MapOpenErrorText(const std::string& map_path) {
  return "failed to open map file '" + map_path + "'";
}

std::string NoMappingText(const std::string& device_name) {
  return "failed to find mapping for '" + device_name + "'";
}

}  // namespace tgx
}  // namespace tarvix
