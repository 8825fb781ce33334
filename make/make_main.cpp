/*
 * Works in one of two modes that MakeMain picks from the arguments: running a single command line,
 * or building targets from a makefile. A build reads the options, then for each target parses the
 * makefile, makes the dependency tree, runs it and collects the root rule, stopping at the first
 * target that fails. The rule list, slot pool and job settings are shared by the targets of a run,
 * so the jobs are joined before BuildMode returns. Jobs are given this program's own path, through
 * which their commands are started in runner mode.
 */
#include "make_main.h"

#include <limits.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "build_graph.h"
#include "make_options.h"
#include "makefile_grammar.h"
#include "platform/platform.h"
#include "runner_mode.h"

namespace tarvix {
namespace make {

namespace {

const char* const kUsage[] = {
    "Tarvix make utility v1.6",
    "",
    "make [options] [targets]",
    "  -?      this help",
    "  -a      forced build",
    "  -d id   define",
    "  -f name makefile name (default 'Makefile')",
    "  -i dir  include directory",
    "  -j num  number of parallel processes (default 1)",
    "  -n      prefix lines with build processes number",
    "          (enabled if more than one parallel process is used)",
    "  -c      combine similar rules",
    "",
    "special variables that can be used inside commands",
    "  $@  will be replaced with target name",
    "  $<  will be replaced with the name of the first dependency",
    "  $+  will be replaced with the names of all dependencies with",
    "      spaces between them",
    "",
    "special characters at the beginning of commands used in makefile",
    "  +   use command processor to execute this command",
    "  -   ignore any non zero return code",
    "  @   don't echo the command",
    "",
};

void Error(const std::string& text, FILE* stream = stderr) {
  std::fprintf(stream, "error: %s\n", text.c_str());
  std::fflush(stream);
}

std::string OwnProgramPath() {
  char buffer[PATH_MAX + 1];
  ssize_t n = readlink("/proc/self/exe", buffer, PATH_MAX);
  // readlink does not end the text with a zero byte, so its length comes from n. If the link
  // cannot be read, the name "make" in the program's folder is used instead.
  if (n <= 0) return platform::ProgramFolder() + "make";
  return std::string(buffer, static_cast<size_t>(n));
}

// A folder opens as a stream on Linux but reads as nothing: it is a file
// that cannot be opened, like one that is missing.
bool ReadMakefile(const std::string& name, std::string* text) {
  std::error_code ec;
  if (std::filesystem::is_directory(name, ec)) return false;
  std::ifstream in(name, std::ios::binary);
  if (!in) return false;
  std::ostringstream buffer;
  // An empty file sets the fail state of the string stream only, not of the input, so it still
  // counts as read and gives an empty text.
  buffer << in.rdbuf();
  if (in.bad()) return false;
  *text = buffer.str();
  return true;
}

int BuildMode(const std::vector<std::string>& args) {
  SJobPool pool;  // outlives the rules, whose jobs release its slots
  ScanContext scan;
  MakeSettings settings;
  if (ReadOptions(args, settings, scan, pool) == OptionsOutcome::Usage) {
    PrintUsage();
    return 0;
  }

  JobSettings job_settings;
  job_settings.program_path = OwnProgramPath();
  job_settings.prefix_lines = settings.prefix_lines;

  RuleList rules;
  MakefileReader reader;
  reader.rules = &rules;
  // Makefile variables go into the process environment and replace a value already there. setenv
  // refuses an empty name or one with '=', which is reported as false.
  reader.set_variable = [](const std::string& name, const std::string& value) {
    return setenv(name.c_str(), value.c_str(), 1) == 0;
  };

  int result = 0;
  // The makefile is read again for each target, so changes made to it by an earlier target's
  // commands are seen. The rule list and the variables carry over.
  for (const std::string& target : settings.targets) {
    std::string text;
    if (!ReadMakefile(settings.makefile, &text)) {
      Error("could not open input file " + settings.makefile);
      result = 1;
      break;
    }
    SBuildNode root;
    try {
      if (!ParseMakefile(text, reader)) {
        // This message goes to standard output, unlike the other errors, and the program tests
        // compare both streams exactly.
        Error("failed to parse input file " + settings.makefile, stdout);
        result = 1;
        break;
      }
      BuildContext context;
      context.rules = &rules;
      context.pool = &pool;
      context.job_settings = &job_settings;
      context.scan = &scan;
      context.forced = settings.forced;
      context.combine = settings.combine;
      context.wait_for_slot = [] { platform::SleepMs(20); };
      // False means that there is nothing to do for the target, which is a success.
      if (MakeTree(context, target, std::time(nullptr), root)) {
        if (!RunTree(context, root)) throw BuildError("failed");
        if (!CollectRule(*root.rule)) throw BuildError("failed");
      }
      DeleteTree(root);
    } catch (const BuildError& e) {
      Error(e.what());
      result = 1;
    } catch (...) {
      Error("asserted while parsing input file " + settings.makefile);
      // The process ends with status 255 in this case, as only the low eight bits of -1 are passed
      // on.
      result = -1;
    }
    if (result != 0) break;
  }
  // Also reached after a failure, when other jobs may still be running. They use the settings and
  // slots above, which must not be destroyed before the jobs end.
  rules.JoinAll();
  return result;
}

}  // namespace

void PrintUsage() {
  for (const char* line : kUsage) std::printf("%s\n", line);
  std::fflush(stdout);
}

int MakeMain(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) {
    PrintUsage();
    return 0;
  }
  // Only the first character is looked at, but a second argument is required: "# echo" goes to the
  // runner, while "#" alone is taken as a target name.
  if (args.size() >= 2 && !args[0].empty() && (args[0][0] == '#' || args[0][0] == '+'))
    return RunCommandLine(args);
  return BuildMode(args);
}

}  // namespace make
}  // namespace tarvix
