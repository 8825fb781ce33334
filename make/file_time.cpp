#include "file_time.h"

#include <sys/stat.h>

#include <cerrno>

#include "platform/platform.h"

namespace tarvix {
namespace make {

FileState ReadFileTime(const std::string& path, std::time_t* time) {
  // Names written with '\\' separators find the same files as with '/'.
  struct stat st;
  if (stat(platform::NormaliseSeparators(path).c_str(), &st) == 0) {
    *time = st.st_mtime;
    return FileState::Exists;
  }
  if (errno == ENOENT || errno == ENOTDIR) return FileState::Missing;
  return FileState::Error;
}

}  // namespace make
}  // namespace tarvix
