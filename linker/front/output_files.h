// The ten output files of a link. Each is written to a temporary file in its
// folder and only renamed into place when the link succeeds, so a failed or
// aborted link leaves none of them behind.
#pragma once

#include <memory>
#include <sstream>
#include <string>

#include "platform/platform.h"

namespace tarvix {
namespace linker {

enum OutputKind { kOutView, kOutAsm, kOutLst, kOutCod, kOutCof, kOutHex, kOutTree, kOutStat, kOutCasm, kOutMap, kOutputCount };

class COutputFiles {
 public:
  // Output folder (ending with '/' or empty) + project name + suffix.
  void SetOutputFileNames(const std::string& folder, const std::string& project, bool dev_mode);
  // Deletes the files of an earlier run, then creates the outputs (view.txt
  // and .cod only in developer mode). Reports every file that fails.
  bool OpenOutputFiles();
  // Writes and renames into place the files that were opened.
  bool CloseOutputFiles();
  // Drops what was written and deletes all ten names.
  void DeleteOutputFiles();
  // Removes the temporary files of the outputs still open (a link that
  // ended in an exception), as their destruction does.
  void AbandonOpenFiles();

  std::ostream& stream(OutputKind kind) { return buffers_[kind]; }
  const std::string& name(OutputKind kind) const { return names_[kind]; }
  bool is_open(OutputKind kind) const { return files_[kind] != nullptr; }

 private:
  std::string names_[kOutputCount];
  bool wanted_[kOutputCount] = {};
  std::unique_ptr<platform::AtomicFile> files_[kOutputCount];
  std::ostringstream buffers_[kOutputCount];
};

}  // namespace linker
}  // namespace tarvix
