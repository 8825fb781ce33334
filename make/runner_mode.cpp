#include "runner_mode.h"

#include <strings.h>
#include <sys/stat.h>

#include <cstdio>

#include "platform/platform.h"

namespace tarvix {
namespace make {

namespace {

namespace platform = tarvix::platform;

const char* const kInterpreterCommands[] = {
    "break", "cls",   "chdir", "cd",   "copy", "ctty",  "date", "del",    "dir",   "erase",
    "echo",  "exit",  "for",   "if",   "mkdir", "md",   "pause", "rem",   "ren",   "rename",
    "rmdir", "rd",    "ver",   "vol",  "verify", "time", "type",  "set"};

bool Same(const std::string& a, const char* b) { return strcasecmp(a.c_str(), b) == 0; }

std::string Join(const std::vector<std::string>& words, size_t from) {
  std::string line;
  for (size_t i = from; i < words.size(); ++i) line += (i > from ? " " : "") + words[i];
  return line;
}

int RunThroughShell(const std::string& line) {
  platform::ProcessResult result = platform::RunShellCommand(line, -1);
  return result.outcome == platform::ProcessOutcome::Exited ? result.exit_code : -1;
}

bool PathExists(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0;
}

// The makefiles that the IDE's tool-chain plug-in writes use the command
// interpreter's "if [not] exist <path> <command>" and "del <file>" forms,
// which the system shell does not know: those two are carried out here, and
// every other command goes to the shell as it is.
int RunInterpreterWords(const std::vector<std::string>& words) {
  if (words.empty()) return 0;
  if (Same(words[0], "if") && words.size() >= 2) {
    size_t at = 1;
    bool negate = Same(words[at], "not");
    if (negate) ++at;
    if (at < words.size() && Same(words[at], "exist") && words.size() >= at + 3) {
      bool holds = PathExists(words[at + 1]) != negate;
      if (!holds) return 0;
      return RunInterpreterWords(std::vector<std::string>(words.begin() + at + 2, words.end()));
    }
  }
  if ((Same(words[0], "del") || Same(words[0], "erase")) && words.size() >= 2) {
    int result = 0;
    for (size_t i = 1; i < words.size(); ++i) {
      if (!PathExists(words[i])) continue;
      if (std::remove(words[i].c_str()) != 0) {
        std::fprintf(stderr, "could not delete %s\n", words[i].c_str());
        result = 1;
      }
    }
    return result;
  }
  return RunThroughShell(Join(words, 0));
}

}  // namespace

bool IsInterpreterCommand(const std::string& word) {
  for (const char* command : kInterpreterCommands)
    if (Same(word, command)) return true;
  return false;
}

std::string DecodeArgument(const std::string& argument) {
  std::string out;
  for (size_t i = 0; i < argument.size(); ++i) {
    if (argument.compare(i, 3, "%20") == 0) {
      out += ' ';
      i += 2;
    } else if (argument.compare(i, 3, "%22") == 0) {
      out += '"';
      i += 2;
    } else {
      out += argument[i];
    }
  }
  return out;
}

int RunCommandLine(const std::vector<std::string>& args) {
  std::vector<std::string> words;
  for (size_t i = 1; i < args.size(); ++i) words.push_back(DecodeArgument(args[i]));
  if (words.empty()) return -1;
  if (words.size() == 1) return RunInterpreterWords(words);
  if (IsInterpreterCommand(words[0]) || args[0][0] == '+') return RunInterpreterWords(words);

  // Started directly. A word in double quotes is one argument, handed over
  // without its quotes (the program would have seen it so through a command
  // line); the program name loses a leading and a trailing quote.
  std::vector<std::string> argv = words;
  for (std::string& word : argv)
    if (word.size() >= 2 && word.front() == '"' && word.back() == '"')
      word = word.substr(1, word.size() - 2);
  std::string& program = argv[0];
  if (!program.empty() && program.front() == '"') program.erase(0, 1);
  if (!program.empty() && program.back() == '"') program.pop_back();
  platform::ProcessOptions options;
  options.search_path = true;
  platform::Process child;
  if (!child.Start(argv, options)) return -1;
  int code = -1;
  if (!child.Wait(-1, &code)) return -1;
  return code;
}

}  // namespace make
}  // namespace tarvix
