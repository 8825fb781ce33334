#include "driver/object_path.h"

#include <sys/stat.h>

#include "platform/platform.h"

namespace tarvix {
namespace ardix {

std::string PathFileName(const std::string& path) {
  size_t pos = path.find_last_of("\\/");
  return pos == std::string::npos ? path : path.substr(pos + 1);
}

std::string PathDirectory(const std::string& path) {
  size_t pos = path.find_last_of("\\/");
  if (pos == std::string::npos || pos == 0) return std::string();
  return path.substr(0, pos + 1);
}

std::string PathWithoutExtension(const std::string& path) {
  size_t pos = path.find_last_of('.');
  return pos == std::string::npos ? path : path.substr(0, pos);
}

std::string ObjectFilePath(const std::string& input, const std::string& object_directory,
                           const std::string& object_file_name) {
  // The extension is taken off the file name, not the whole path, so that
  // "../src/main" gives "main.obj".
  std::string path = PathWithoutExtension(PathFileName(input)) + ".obj";
  if (!object_directory.empty()) {
    char last = object_directory.back();
    path = object_directory + (last == '\\' || last == '/' ? "" : "/") + path;
  }
  if (!object_file_name.empty())
    path = object_directory.empty() ? object_file_name : PathDirectory(path) + object_file_name;
  return path;
}

std::string StripObjectDirectory(const std::string& object_file_name,
                                 const std::string& object_directory) {
  if (object_directory.empty() || object_file_name.empty()) return object_file_name;
  if (object_file_name.compare(0, object_directory.size(), object_directory) != 0)
    return object_file_name;
  std::string rest = object_file_name.substr(object_directory.size());
  if (!rest.empty() && (rest[0] == '\\' || rest[0] == '/')) rest.erase(0, 1);
  return rest;
}

bool SameFile(const std::string& a, const std::string& b) {
  struct stat sa, sb;
  if (stat(platform::NormaliseSeparators(a).c_str(), &sa) != 0) return false;
  if (stat(platform::NormaliseSeparators(b).c_str(), &sb) != 0) return false;
  return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

}  // namespace ardix
}  // namespace tarvix
