// The linker's command line: the options of one run and the usage text.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace tarvix {
namespace linker {

struct LinkerOptions {
  std::vector<std::string> input_files;
  std::string target;  // device text from its first digit on ("18F452")
  bool rf_target = false;
  std::string project_name;
  std::string output_folder;   // ends with '/' when not empty
  std::string library_folder;  // ends with '/' when not empty
  int optimisation_level = 1;
  int32_t stack_depths[3] = {-1, -1, -1};  // -swcs s1 s2 s3, -1 not given
  int32_t rom_base = -1;
  int32_t rom_top = -1;
  bool make_library = false;
  bool dev_mode = false;
  bool hide_source_positions = false;
  bool icd2 = false;
  bool hex_ela = false;
  bool beep = false;
  bool small_pointers = false;  // -sp
  bool usage_requested = false;
};

// Fills the options and the linker's process-wide settings from the command
// line (argv[0] is the program). Messages go into `messages`, which the
// driver prints afterwards; false after an error.
bool ParseLinkerOptions(int argc, const char* const* argv, LinkerOptions& options, std::ostream& messages);

void PrintUsage(std::ostream& out);

// With no project name the single input's base name names the outputs;
// otherwise reports on standard error and answers false.
bool DeriveProjectName(LinkerOptions& options);

}  // namespace linker
}  // namespace tarvix
