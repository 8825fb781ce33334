// A file path split into folder, base name and extension, the form in which
// the driver names its inputs and outputs and reports them.
#pragma once

#include <string>

namespace tarvix {
namespace linker {

struct CFilePath {
  std::string full;       // folder + base + "." + extension
  std::string folder;     // up to and including the last '/', or empty
  std::string base;       // between the folder and the last '.'
  std::string extension;  // after the last '.', or empty
};

// '\' becomes '/', and a '/' right after another '/' is dropped.
std::string NormalizePath(const std::string& text);
void SplitPath(CFilePath& path, const std::string& text);
void RebuildPath(CFilePath& path);
inline CFilePath MakeFilePath(const std::string& text) {
  CFilePath path;
  SplitPath(path, text);
  return path;
}

}  // namespace linker
}  // namespace tarvix
