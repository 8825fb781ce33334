// Error texts written into the caller's array, which carries no size: every
// text is cut to fit TGX_ERROR_TEXT_SIZE bytes with its terminating zero.
#pragma once

#include <string>

namespace tarvix {
namespace tgx {

// Copies text into error_text (nothing when it is null), cut to 255 bytes.
void SetErrorText(char* error_text, const std::string& text);

std::string CouldNotOpenText(const std::string& path);
std::string ParseErrorText(const std::string& path, int line, int column);
std::string MapOpenErrorText(const std::string& map_path);
std::string NoMappingText(const std::string& device_name);

extern const char kNullFileNameText[];

}  // namespace tgx
}  // namespace tarvix
