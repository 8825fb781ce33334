// The top of lintrel_picmicro: banner, command line, then a library or a
// link, and the one result line that ends every run.
#pragma once

#include <cstdint>
#include <string>

#include "linker/model/code_blocks.h"
#include "linker/model/file_path.h"
#include "linker/front/linker_options.h"
#include "linker/model/object_model.h"
#include "linker/front/object_reader.h"
#include "linker/front/output_files.h"

namespace tarvix {
namespace linker {

extern const char kLinkerVersion[];

// The console around a run: the countdown's sleep, the donation click and
// the end-of-link beep, so that tests run without waiting or sound.
class LinkerConsole {
 public:
  virtual ~LinkerConsole() = default;
  virtual void SleepMs(unsigned milliseconds);
  // A click on the donation line; a Linux terminal never reports one.
  virtual bool PollDonationClick() { return false; }
  virtual void Beep(unsigned frequency_hz, unsigned duration_ms);
};

// "Ardix Compiler", "Zorbel Compiler", "Ardix++ Compiler" or "Unknown!".
const char* CompilerProductName(uint8_t compiler_id);

class CLinker {
 public:
  explicit CLinker(LinkerConsole& console);
  ~CLinker();
  CLinker(const CLinker&) = delete;
  CLinker& operator=(const CLinker&) = delete;

  // 0 link or library done, -1 failure, 1 usage shown on request.
  int LinkerMain(int argc, const char* const* argv);
  // 2 the link succeeded, 1 it failed.
  int RunLink();

  const LinkerOptions& options() const { return options_; }
  COutputFiles& outputs() { return outputs_; }
  CObjProgram& program() { return program_; }
  // The folder that holds config/ (the program's own folder unless set).
  void set_linker_folder(const std::string& folder) { linker_folder_override_ = folder; }

 private:
  void LocateLinkerFolder();
  bool ProcessInputFiles();
  void WriteLinkHeader();
  void ShowDonationPrompt();
  void ClickWait();

  LinkerConsole& console_;
  LinkerOptions options_;
  CFilePath linker_folder_;
  std::string linker_folder_override_;
  COutputFiles outputs_;
  CObjProgram program_;
  CodeBlocks blocks_;
  std::unique_ptr<CObjReader> reader_;
  uint64_t start_ticks_ = 0;
  bool started_ = false;
};

// The program's entry: runs one linker and prints the result line. The exit
// code is 0 success, 1 usage requested, -2 failure. With `end_process` the
// process ends there with that code, its output flushed and its temporary
// files gone: the link's tables are left to the system to free.
int RunLinkerProgram(int argc, const char* const* argv, LinkerConsole& console, bool end_process = false);

}  // namespace linker
}  // namespace tarvix
