// Reading the library's input files.
#pragma once

#include <string>

namespace tarvix {
namespace tgx {

// Reads the whole file. Each CR LF pair arrives as a single LF, as a text-mode
// read gives it, so a file saved with CR LF line ends parses exactly like
// one saved with LF. False when the file cannot be opened or read.
bool ReadInputText(const std::string& path, std::string* text);

}  // namespace tgx
}  // namespace tarvix
