/*
 * Prepares the command that starts pp on one input file, runs it, and tells the caller which file
 * to compile. build_preprocessor_command derives the output name, reserves it and fills two
 * parallel forms of the command: argv, which is run, and text, which is only shown.
 * run_preprocessor then waits for pp and deletes the reserved file again when pp does not start,
 * runs too long or exits with an error.
 */
#include "driver/preprocessor.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "driver/print_manager.h"
#include "platform/platform.h"

namespace tarvix {
namespace halcyra {

// Used only for the shown command line. The entries of argv stay unquoted, since each is already
// one argument.
std::string quote_if_spaced(const std::string& text) {
  return text.find(' ') == std::string::npos ? text : "\"" + text + "\"";
}

std::string file_name_part(const std::string& path) {
  // The index runs from the last character down to 1 and never reaches 0: "src/a.c" gives "a.c",
  // but "/a.c" comes back whole.
  for (size_t i = path.size(); i-- > 1;)
    if (path[i] == '/' || path[i] == '\\') return path.substr(i + 1);
  return path;
}

std::string strip_extension(const std::string& name) {
  // "a.b.c" gives "a.b"; a name whose only dot comes first, such as ".c", keeps it.
  for (size_t i = name.size(); i-- > 1;)
    if (name[i] == '.') return name.substr(0, i);
  return name;
}

bool build_preprocessor_command(PreprocessorCommand* command, const std::string& input_path,
                                const std::string& target_name,
                                const std::vector<UserDefine>& defines) {
  const Settings& s = settings();
  // With object folder "out" and input "src/a.c" the stem becomes "out/a"; without an object
  // folder it is "a", so the input's own folder is not used.
  std::string stem;
  if (s.object_folder) {
    stem = *s.object_folder;
    if (stem.back() != '/' && stem.back() != '\\') stem += '/';
    // Made directly: a folder name is never handed to a shell.
    std::error_code error;
    // This overload does not throw on a file system error, and error is not read: the check for an
    // empty output name below is what stops the build.
    std::filesystem::create_directories(platform::NormaliseSeparators(stem), error);
  }
  stem += strip_extension(file_name_part(input_path));

  std::string pp = module_folder() + "pp";
  if (!platform::FileExists(pp)) {
    report_error("", "could not find preprocessor ", pp.c_str());
    return false;
  }
  // Reserved after the check for pp, so a missing pp leaves no empty file behind. From here on the
  // file exists, and a failing run has to delete it.
  std::string output = platform::ReserveFreeFileName(stem, ".pp");
  if (output.empty()) {
    report_error("", "could not create preprocessor output file '", (stem + ".pp").c_str(), "'");
    return false;
  }
  command->output_file = output;

  // Whatever is added to argv must be added to text as well, or the verbose line no longer shows
  // what is run.
  std::vector<std::string>& argv = command->argv;
  std::string& text = command->text;
  argv = {pp};
  text = quote_if_spaced(pp) + " ";
  if (s.default_include) {
    argv.push_back("system.h");
    text += "system.h ";
  }
  argv.push_back(input_path);
  text += quote_if_spaced(input_path);
  std::string include = module_folder() + "include";
  argv.insert(argv.end(), {"-i", include});
  text += " -i " + quote_if_spaced(include);
  for (const std::string& folder : s.include_folders) {
    argv.insert(argv.end(), {"-i", folder});
    text += " -i " + quote_if_spaced(folder);
  }
  // Target "18f452" becomes "_18f452"; an empty target name takes the variant's substitute behind
  // the same underscore.
  std::string target =
      "_" + (target_name.empty() ? std::string(variant().pp_empty_target) : target_name);
  argv.insert(argv.end(), {"-d", target, "-la", "-c2", "-o", output, "-v"});
  text += " -d " + target + " -la -c2 -o " + quote_if_spaced(output) + " -v ";

  std::vector<std::string> names = {"_HALCYRA", variant().family_define};
  if (variant().pic16 && s.enhanced_core) names.push_back("_PIC16x");
  if (s.index_size == 1) names.push_back("_CHAR_INDEX");
  if (s.index_size == 2) names.push_back("_SHORT_INDEX");
  if (s.long_promotion) names.push_back("_LONG_PROMOTION");
  for (const UserDefine& define : defines) {
    // A define without a name is skipped. Name "SIZE" with value "3" gives "SIZE=3"; with an empty
    // value it is passed as "SIZE" alone.
    if (define.name.empty()) continue;
    names.push_back(define.value.empty() ? define.name : define.name + "=" + define.value);
  }
  for (const std::string& name : names) {
    argv.insert(argv.end(), {"-d", name});
    text += "-d " + name + " ";
  }
  if (s.pp_dependencies) {
    argv.push_back("-m");
    text += " -m";
  }
  return true;
}

// The return value decides whether to go on, not the path: after a failed build of the command or
// an error from pp, path_to_compile still holds the input path.
bool run_preprocessor(const std::string& input_path, const std::string& target_name,
                      std::string* path_to_compile, const std::vector<UserDefine>& defines) {
  const Settings& s = settings();
  *path_to_compile = input_path;
  PreprocessorCommand command;
  if (!build_preprocessor_command(&command, input_path, target_name, defines)) return false;
  if (s.verbose && !s.pp_dependencies) report_info("Starting preprocessor: ", command.text.c_str());
  // Text left in the stdio buffers could otherwise appear after pp's own output. Messages queued
  // by report_info are not in these buffers and still wait for their flush.
  std::fflush(stdout);
  std::fflush(stderr);
  if (s.developer) {
    report_info("Current directory '", platform::CurrentFolder().c_str(), "'");
    report_info(command.text.c_str());
  }
  // Files already being preprocessed finish after a Ctrl+C: pp does not
  // get the terminal's interrupt.
  platform::ProcessOptions options;
  options.own_process_group = true;
  platform::ProcessResult result =
      platform::RunProgram(command.argv, environment().child_wait_ms, options);
  // The .pp file was created when its name was reserved, so it has to go even though pp never ran.
  if (result.outcome == platform::ProcessOutcome::NotStarted) {
    // Compiling the raw source instead would only bury this under parse errors.
    platform::DeleteFile(command.output_file);
    report_error("", "could not start preprocessor");
    path_to_compile->clear();
    return false;
  }
  // A pp past its wait limit has been killed and reaped; its output is not trusted.
  if (result.outcome == platform::ProcessOutcome::TimedOut || result.exit_code != 0) {
    platform::DeleteFile(command.output_file);
    // A killed pp leaves its dependency list of an earlier run behind.
    if (s.pp_dependencies) platform::DeleteFile(command.output_file + ".dep");
    report_error("", "preprocessing error");
    return false;
  }
  *path_to_compile = command.output_file;
  return true;
}

}  // namespace halcyra
}  // namespace tarvix
