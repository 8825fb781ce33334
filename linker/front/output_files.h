// The ten output files of a link. Each is written to a temporary file in its
// folder and only renamed into place when the link succeeds, so a failed or
// aborted link leaves none of them behind.
#pragma once

#include <memory>
#include <ostream>
#include <streambuf>
#include <string>

#include "platform/platform.h"

namespace tarvix {
namespace linker {

enum OutputKind { kOutView, kOutAsm, kOutLst, kOutCod, kOutCof, kOutHex, kOutTree, kOutStat, kOutCasm, kOutMap, kOutputCount };

// The text of one output as it is written: the stream's bytes gather in a
// small put area and go on into one string, which the file then takes as it
// is (where a string stream would hand over a copy).
class COutputText : public std::streambuf {
 public:
  COutputText() { setp(area_, area_ + sizeof(area_)); }
  COutputText(const COutputText&) = delete;
  COutputText& operator=(const COutputText&) = delete;
  // Everything written so far.
  const std::string& text() {
    Drain();
    return text_;
  }
  void Clear() {
    text_.clear();
    setp(area_, area_ + sizeof(area_));
  }

 protected:
  int_type overflow(int_type c) override;
  int sync() override {
    Drain();
    return 0;
  }

 private:
  void Drain();

  std::string text_;
  char area_[4096];
};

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

  std::ostream& stream(OutputKind kind) { return streams_[kind]; }
  const std::string& name(OutputKind kind) const { return names_[kind]; }
  bool is_open(OutputKind kind) const { return files_[kind] != nullptr; }

 private:
  std::string names_[kOutputCount];
  bool wanted_[kOutputCount] = {};
  std::unique_ptr<platform::AtomicFile> files_[kOutputCount];
  COutputText buffers_[kOutputCount];
  static_assert(kOutputCount == 10, "a stream for each output");
  std::ostream streams_[kOutputCount] = {
      std::ostream(&buffers_[0]), std::ostream(&buffers_[1]), std::ostream(&buffers_[2]),
      std::ostream(&buffers_[3]), std::ostream(&buffers_[4]), std::ostream(&buffers_[5]),
      std::ostream(&buffers_[6]), std::ostream(&buffers_[7]), std::ostream(&buffers_[8]),
      std::ostream(&buffers_[9])};
};

}  // namespace linker
}  // namespace tarvix
