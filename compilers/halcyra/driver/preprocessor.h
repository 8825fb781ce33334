// Starting pp on one input file: its argument vector, the name of the .pp
// file it writes, and the file the compilation then reads.
#pragma once

#include <string>
#include <vector>

#include "driver/settings.h"

namespace tarvix {
namespace halcyra {

struct PreprocessorCommand {
  std::vector<std::string> argv;  // argv[0] is pp's path
  std::string text;               // the same as one line, as -v shows it
  std::string output_file;        // the .pp file, reserved (created empty)
};

// Builds pp's command for the input and reserves the name of its output (a
// name no other input of the run gets). False, with the error reported, when
// pp is missing or no output name can be had.
bool build_preprocessor_command(PreprocessorCommand* command, const std::string& input_path,
                                const std::string& target_name,
                                const std::vector<UserDefine>& defines);

// Runs pp. path_to_compile is the input path first and the .pp file on
// success; empty when pp could not be started at all, so that the raw
// source is not compiled. False when the input cannot be compiled.
bool run_preprocessor(const std::string& input_path, const std::string& target_name,
                      std::string* path_to_compile, const std::vector<UserDefine>& defines);

// What follows the last separator ('/' or '\') at or after the second
// character; the whole path when there is none.
std::string file_name_part(const std::string& path);
// A name up to its last dot (same search); the whole name when there is none.
std::string strip_extension(const std::string& name);
std::string quote_if_spaced(const std::string& text);

}  // namespace halcyra
}  // namespace tarvix
