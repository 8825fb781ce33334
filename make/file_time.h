// File modification times in whole seconds, the one place make reads them.
#pragma once

#include <ctime>
#include <string>

namespace tarvix {
namespace make {

enum class FileState { Exists, Missing, Error };

FileState ReadFileTime(const std::string& path, std::time_t* time);
inline bool IsNewer(std::time_t a, std::time_t b) { return a > b; }

}  // namespace make
}  // namespace tarvix
