/*
 * Splits a path from the outside in: quotes, drive, folder, then title and extension, each step
 * working on what the one before left over.
 */
#include "cpath.h"

#include <string>

CPath::CPath(const char* text) {
  std::string path = text ? text : "";
  // Surrounding double quotes go, as a shell would take them off.
  if (path.size() >= 2 && path.front() == '"' && path.back() == '"') path = path.substr(1, path.size() - 2);
  if (path.empty()) return;
  for (char& c : path)
    if (c == '\\') c = '/';
  size_t start = 0;
  if (path.size() >= 2 && path[1] == ':' &&
      ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z'))) {
    drive_ = path.substr(0, 2);
    start = 2;
  }
  size_t slash = path.rfind('/');
  std::string name;
  if (slash != std::string::npos && slash >= start) {
    folder_ = path.substr(start, slash + 1 - start);
    name = path.substr(slash + 1);
  } else {
    name = path.substr(start);
  }
  // A bare name such as "main" has no folder and so counts as neither relative nor absolute.
  relative_ = (!folder_.IsEmpty() && folder_[0] != '/') ? 1 : 0;
  size_t dot = name.rfind('.');
  std::string extension;
  if (dot != std::string::npos) {
    extension = name.substr(dot);
    name.resize(dot);
  }
  title_ = name;
  // An extension needs a title: ".hidden" leaves both empty.
  if (!title_.IsEmpty()) {
    extension_ = extension;
    extension_.Remove('.');
  }
}

CString CPath::GetFileName() const {
  if (extension_.IsEmpty()) return title_;
  return title_ + "." + extension_;
}
