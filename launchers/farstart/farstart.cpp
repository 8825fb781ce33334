/*
 * Sorts the command line into C, C++ and Basic source files, a target name and arguments for the
 * compilers, then runs one compiler for each group that has files. launcher_main reads all
 * arguments before acting, so an option applies to files on either side of it. A force option then
 * merges the groups, and compiler_path_for picks each program from language and target. The groups
 * run in a fixed order, and the first result other than 0 ends the work and becomes the exit code.
 */
#include "farstart.h"

#include <iostream>
#include <vector>

#include "platform/platform.h"

namespace farstart {
namespace {

namespace platform = tarvix::platform;

const char* const kUsageLines[] = {
    "Tarvix compiler launcher v7.41",
    "",
    "https://tarvix.example.org",
    "Copyright (c) the Tarvix developers",
    "Starts the Ardix, Ardix++, Zorbel and Halcyra compilers of the Tarvix tool-chain",
    "Usage: farstart <compiler command line arguments> <launcher specific arguments>",
    "",
    "Launcher specific arguments:",
    "  -force_halcyra   for all input files use Halcyra C compiler",
    "  -force_cpp         handle all input files as C++ code",
    "  -force_c           handle all input files as C code",
    "  -force_basic       handle all input files as Basic code",
    "  -debug             output debug information",
    "",
    "File type associations:",
    "  .cpp;.c++;.cxx;.cc;.cp   C++ code",
    "  .c;.i;.m                 C code",
    "  .bas                     Basic code",
    "",
};

// One row of the compiler table: a language code with its program for PIC18 targets and the one
// for any other target, including an empty name.
struct CompilerFiles {
  int code;
  const char* pic18;
  const char* other;
};

const CompilerFiles kCompilers[] = {
    {kLanguageCpp, "ardix++_pic18", "ardix++_pic16"},
    {kLanguageC, "ardix_pic18", "ardix_pic16"},
    {kLanguageBasic, "zorbel_pic18", "zorbel_pic16"},
    {kLanguageHalcyra, "halcyra_pic18", "halcyra_pic16"},
};

// The endings include the dot and must be in lower case, because EndsWithNoCase folds only the
// text it searches.
const char* const kCppExtensions[] = {".cpp", ".c++", ".cxx", ".cc", ".cp"};
const char* const kCExtensions[] = {".c", ".i", ".m"};

enum ForceMode { kForceNone = 0, kForceCpp = 1, kForceC = 2, kForceBasic = 3, kForceHalcyra = 4 };

struct LauncherOption {
  const char* name;
  int force_mode;  // -1: the debug option
};

// Names stand without the leading '-' and must match in full and in case; "-Force_c" is therefore
// handed to the compiler.
const LauncherOption kOptions[] = {
    {"force_halcyra", kForceHalcyra}, {"force_cpp", kForceCpp}, {"force_c", kForceC},
    {"force_basic", kForceBasic},     {"debug", -1},
};

// Compares from the start of the tail: for "MAIN.C" and ".c" it looks at positions 4 and 5 and
// folds 'C' to 'c'. A text shorter than the ending never matches, which also keeps the index from
// wrapping below zero.
bool EndsWithNoCase(const std::string& text, const char* ending) {
  std::string tail = ending;
  if (text.size() < tail.size()) return false;
  for (size_t i = 0; i < tail.size(); ++i) {
    unsigned char a = static_cast<unsigned char>(text[text.size() - tail.size() + i]);
    unsigned char b = static_cast<unsigned char>(tail[i]);
    if (a >= 'A' && a <= 'Z') a = static_cast<unsigned char>(a - 'A' + 'a');
    if (a != b) return false;
  }
  return true;
}

template <size_t N>
bool EndsWithAny(const std::string& text, const char* const (&endings)[N]) {
  for (const char* ending : endings)
    if (EndsWithNoCase(text, ending)) return true;
  return false;
}

// Emptying the source matters as much as the copy: a group left with files would start its own
// compiler as well.
void Append(std::vector<std::string>* to, std::vector<std::string>* from) {
  to->insert(to->end(), from->begin(), from->end());
  from->clear();
}

}  // namespace

bool is_cpp_file(const std::string& argument) { return EndsWithAny(argument, kCppExtensions); }
bool is_c_file(const std::string& argument) { return EndsWithAny(argument, kCExtensions); }
bool is_basic_file(const std::string& argument) { return EndsWithNoCase(argument, ".bas"); }

// Looks for spaces only and leaves quotes inside the text alone. It serves the debug line; the
// compiler gets its arguments unquoted.
std::string quote_if_blank(const std::string& text) {
  return text.find(' ') == std::string::npos ? text : "\"" + text + "\"";
}

std::string compiler_path_for(const std::string& launcher_path, const std::string& target_name,
                              int language_code) {
  size_t separator = launcher_path.find_last_of("\\/");
  // The separator stays in the folder, so a program name can be appended directly. Without any
  // separator the result is a bare program name.
  std::string folder = separator == std::string::npos ? "" : launcher_path.substr(0, separator + 1);
  bool pic18 = is_pic18_target(target_name);
  for (const CompilerFiles& files : kCompilers)
    if (files.code == language_code) return folder + (pic18 ? files.pic18 : files.other);
  // A language code that isn't in the table yields the folder alone.
  return folder;
}

int launcher_main(int argc, char** argv) {
  if (argc <= 1) {
    for (const char* line : kUsageLines) std::cout << line << "\n";
    std::cout.flush();
    return 0;
  }

  std::string target_name;
  std::vector<std::string> c_files, cpp_files, basic_files, pass_through;
  int force_mode = kForceNone;
  bool debug = false;

  for (int i = 1; i < argc; ++i) {
    // Reading the target doesn't consume anything: "-t" and its value still go through the sorting
    // below, so the compilers receive them too. A later target replaces an earlier one.
    std::string argument = argv[i];
    // A '/' begins an absolute path here, never an option.
    if (argument == "-t" && i + 1 < argc)
      target_name = argv[i + 1];
    else if (argument.compare(0, 2, "-t") == 0)
      target_name = argument.substr(2);

    if (is_cpp_file(argument)) {
      cpp_files.push_back(argument);
      continue;
    }
    if (is_c_file(argument)) {
      c_files.push_back(argument);
      continue;
    }
    if (is_basic_file(argument)) {
      basic_files.push_back(argument);
      continue;
    }
    const LauncherOption* option = nullptr;
    if (!argument.empty() && argument[0] == '-')
      for (const LauncherOption& candidate : kOptions)
        if (argument.compare(1, std::string::npos, candidate.name) == 0) option = &candidate;
    if (!option) {
      pass_through.push_back(argument);
    } else if (option->force_mode < 0) {
      debug = true;
    } else {
      force_mode = option->force_mode;
    }
  }

  // The chosen group keeps its own files in front and the others follow: a.c b.cpp c.bas under
  // force_cpp becomes b.cpp a.c c.bas. Halcyra borrows the C group, and only the language code
  // chosen further down tells the two apart.
  switch (force_mode) {
    case kForceCpp:
      Append(&cpp_files, &c_files);
      Append(&cpp_files, &basic_files);
      break;
    case kForceC:
    case kForceHalcyra:
      Append(&c_files, &cpp_files);
      Append(&c_files, &basic_files);
      break;
    case kForceBasic:
      Append(&basic_files, &cpp_files);
      Append(&basic_files, &c_files);
      break;
  }

  if (c_files.empty() && cpp_files.empty() && basic_files.empty()) {
    std::cerr << "warning: no input files to process" << std::endl;
    return 0;
  }

  // The compilers lie in the launcher's own folder, wherever it was started from.
  const std::string launcher_path = platform::ProgramFolder();
  // Holds pointers to the lists above, in the order the compilers run.
  const struct {
    const std::vector<std::string>* files;
    int code;
  } groups[] = {
      {&c_files, force_mode == kForceHalcyra ? kLanguageHalcyra : kLanguageC},
      {&cpp_files, kLanguageCpp},
      {&basic_files, kLanguageBasic},
  };

  int result = 0;
  for (const auto& group : groups) {
    // After a failure the remaining groups are passed over, so result keeps the failing code.
    if (group.files->empty() || result != 0) continue;
    std::string compiler = compiler_path_for(launcher_path, target_name, group.code);
    // The program's own path comes first, then the shared arguments, then this group's files.
    std::vector<std::string> vector{compiler};
    vector.insert(vector.end(), pass_through.begin(), pass_through.end());
    vector.insert(vector.end(), group.files->begin(), group.files->end());
    if (debug) {
      // The path appears twice, first as the program started and then as the first element of its
      // arguments; only the second is quoted when it holds a blank.
      std::cout << compiler << " ";
      for (const std::string& element : vector) std::cout << quote_if_blank(element) << " ";
      std::cout << std::endl;
    }
    platform::ProcessResult run = platform::RunProgram(vector, -1);
    // A compiler that couldn't be started or didn't exit normally counts as -1, which stops the
    // later groups as well.
    result = run.outcome == platform::ProcessOutcome::Exited ? run.exit_code : -1;
    if (debug) std::cout << "exit code " << result << std::endl;
  }
  return result;
}

}  // namespace farstart
