/*
 * Runs one command from its encoded words and returns an exit code. RunCommandLine decodes the
 * words and hands them to RunWords, which picks a way: conditions and deletions are done here,
 * one-word, interpreter and command processor commands go through the shell, and the rest start
 * directly. RunIf calls RunWords again for the command behind its condition, so conditions can
 * nest. Double quotes stay on the words until the place where each word is used.
 */
#include "runner_mode.h"

#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/platform.h"
#include "runner_line.h"

namespace tarvix {
namespace make {

namespace {

namespace platform = tarvix::platform;

const char* const kInterpreterCommands[] = {
    "break", "cls",   "chdir", "cd",   "copy", "ctty",  "date", "del",    "dir",   "erase",
    "echo",  "exit",  "for",   "if",   "mkdir", "md",   "pause", "rem",   "ren",   "rename",
    "rmdir", "rd",    "ver",   "vol",  "verify", "time", "type",  "set"};

bool Same(const std::string& a, const char* b) { return strcasecmp(a.c_str(), b) == 0; }

std::string Joined(const std::vector<std::string>& words) {
  std::string line;
  for (const std::string& word : words) line += (line.empty() ? "" : " ") + word;
  return line;
}

// Returns 1 so that callers can refuse and give the exit code in one step; StartDirectly ignores
// it and returns -1.
int Refuse(const std::string& text) {
  std::fprintf(stderr, "error: %s\n", text.c_str());
  std::fflush(stderr);
  return 1;
}

// Through the shell every word stays one literal argument: the shell only
// finds the program (or its own command of that name).
int RunThroughShell(const std::vector<std::string>& words) {
  std::string script;
  for (const std::string& word : words)
    script += (script.empty() ? "" : " ") + ShellQuote(Unquote(word));
  platform::ProcessResult result = platform::RunShellCommand(script, -1);
  return result.outcome == platform::ProcessOutcome::Exited ? result.exit_code : -1;
}

int StartDirectly(const std::vector<std::string>& words) {
  std::vector<std::string> argv;
  for (const std::string& word : words) argv.push_back(Unquote(word));
  platform::ProcessOptions options;
  options.search_path = true;
  platform::Process child;
  std::string error;
  if (!child.Start(argv, options, &error)) {
    Refuse("cannot start '" + argv[0] + "': " + error);
    return -1;
  }
  int code = -1;
  if (!child.Wait(-1, &code)) return -1;
  return code;
}

bool PathExists(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0;
}

int RunWords(const std::vector<std::string>& words, bool command_processor);

// The command interpreter's "if [not] exist <name> <command>", which the
// makefiles of the IDE's tool-chain plug-in use; the name may be quoted.
int RunIf(const std::vector<std::string>& words, bool command_processor) {
  size_t at = 1;
  bool negate = at < words.size() && Same(words[at], "not");
  if (negate) ++at;
  // "exist", a name and at least one command word must be left, so RunWords below never gets an
  // empty list. For "if exist x", at is 1 and 1 + 2 reaches the size 3, which is refused.
  if (at + 2 >= words.size() || !Same(words[at], "exist"))
    return Refuse("only 'if [not] exist <name> <command>' can be run: " + Joined(words));
  // With "if not exist out mkdir out", negate is true; if "out" is there the two sides are equal,
  // so the command is skipped and the result is 0.
  if (PathExists(Unquote(words[at + 1])) == negate) return 0;
  return RunWords(std::vector<std::string>(words.begin() + at + 2, words.end()), command_processor);
}

// The command interpreter's "del"/"erase" of named files. A file that is
// not there is already what was asked for.
int RunDelete(const std::vector<std::string>& words) {
  if (words.size() < 2) return Refuse(words[0] + ": no file name given");
  int result = 0;
  for (size_t i = 1; i < words.size(); ++i) {
    std::string name = Unquote(words[i]);
    if (unlink(name.c_str()) == 0 || errno == ENOENT) continue;
    Refuse("cannot delete '" + name + "': " + std::strerror(errno));
    result = 1;
  }
  return result;
}

int RunWords(const std::vector<std::string>& words, bool command_processor) {
  const std::string command = Unquote(words[0]);
  // These tests come before the table lookup: "if", "del" and "erase" are in the table as well and
  // would otherwise go to the shell.
  if (Same(command, "if")) return RunIf(words, command_processor);
  if (Same(command, "del") || Same(command, "erase")) return RunDelete(words);
  if (words.size() == 1 || command_processor || IsInterpreterCommand(command))
    return RunThroughShell(words);
  return StartDirectly(words);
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
    // Near the end compare sees fewer than three bytes and simply does not match, so a cut-off
    // "%2" is kept. The skip of 2 plus the loop's own step passes all three bytes.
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
  // Past this check args has at least two entries, so reading args[0] is in bounds.
  if (words.empty()) return -1;
  return RunWords(words, args[0][0] == '+');
}

}  // namespace make
}  // namespace tarvix
