/*
 * Cuts a path into folder, base and extension after unifying its slashes, then joins the parts
 * again, so that full always matches them after a split.
 */
#include "linker/model/file_path.h"

namespace tarvix {
namespace linker {

std::string NormalizePath(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (c == '\\') c = '/';
    // Compares with the output, not the input, so "a\\/b" and "a///b" both give "a/b".
    if (c == '/' && !out.empty() && out.back() == '/') continue;
    out += c;
  }
  return out;
}

void SplitPath(CFilePath& path, const std::string& text) {
  std::string rest = NormalizePath(text);
  path.extension.clear();
  // A dot inside a folder name is no extension.
  size_t dot = rest.rfind('.');
  size_t last_slash = rest.rfind('/');
  // "out.d/main" has its last dot before the last slash, so it keeps an empty extension and the
  // base "main".
  if (dot != std::string::npos && (last_slash == std::string::npos || dot > last_slash)) {
    path.extension = rest.substr(dot + 1);
    rest.erase(dot);
  }
  size_t slash = rest.rfind('/');
  path.folder = slash == std::string::npos ? std::string() : rest.substr(0, slash + 1);
  path.base = slash == std::string::npos ? rest : rest.substr(slash + 1);
  RebuildPath(path);
}

// The dot is written even for an empty extension: "out/main" gives the full path "out/main.".
void RebuildPath(CFilePath& path) { path.full = path.folder + path.base + "." + path.extension; }

}  // namespace linker
}  // namespace tarvix
