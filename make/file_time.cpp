#include "file_time.h"

#include <sys/stat.h>

#include <cerrno>

namespace tarvix {
namespace make {

FileState ReadFileTime(const std::string& path, std::time_t* time) {
  struct stat st;
  if (stat(path.c_str(), &st) == 0) {
    *time = st.st_mtime;
    return FileState::Exists;
  }
  if (errno == ENOENT || errno == ENOTDIR) return FileState::Missing;
  return FileState::Error;
}

}  // namespace make
}  // namespace tarvix
