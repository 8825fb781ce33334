// A path text taken apart into drive, folder, title and extension, and put
// together again. Folders come out with '/' and end in '/'; '\' is accepted
// as a separator on the way in. A path has no length limit.
#pragma once

#include "cstring.h"

class CPath {
 public:
  explicit CPath(const char* text);
  virtual ~CPath() = default;

  CString GetTitle() const { return title_; }
  CString GetExtension() const { return extension_; }
  CString GetDriveAndFolder() const { return drive_ + folder_; }
  CString GetFileName() const;
  CString GetFullPath() const { return drive_ + folder_ + GetFileName(); }
  bool IsAbsolute() const { return !drive_.IsEmpty() || (!folder_.IsEmpty() && folder_[0] == '/'); }
  int IsRelative() const { return relative_; }
  CString GetDrive() const { return drive_; }
  CString GetFolder() const { return folder_; }

 protected:
  CString drive_;
  CString folder_;
  int relative_ = 0;
  CString title_;
  CString extension_;
};
