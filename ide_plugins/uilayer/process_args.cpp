/*
 * Splits a parameter text into arguments in one pass and runs a program with them. The program
 * name goes in front as it is, without being split, so it may contain blanks.
 */
#include "process_args.h"

namespace uilayer {

std::vector<std::string> SplitParameters(const std::string& parameters) {
  std::vector<std::string> argv;
  size_t i = 0, n = parameters.size();
  for (;;) {
    while (i < n && (parameters[i] == ' ' || parameters[i] == '\t')) ++i;
    if (i >= n) break;
    std::string arg;
    // Quoting may start and end inside an argument: -I"a b" is the single argument -Ia b.
    bool quoted = false;
    while (i < n) {
      char c = parameters[i];
      if (!quoted && (c == ' ' || c == '\t')) break;
      if (c == '\\') {
        size_t slashes = 0;
        while (i < n && parameters[i] == '\\') {
          ++slashes;
          ++i;
        }
        if (i < n && parameters[i] == '"') {
          // Three backslashes and a quote give one backslash and a literal quote. After an even
          // run the quote is left in place, and the next pass treats it as one that switches
          // quoting.
          arg.append(slashes / 2, '\\');
          if (slashes % 2) {
            arg += '"';
            ++i;
          }
        } else {
          arg.append(slashes, '\\');
        }
        continue;
      }
      if (c == '"') {
        if (quoted && i + 1 < n && parameters[i + 1] == '"') {
          arg += '"';
          i += 2;
          continue;
        }
        quoted = !quoted;
        ++i;
        continue;
      }
      arg += c;
      ++i;
    }
    // Pushed even when empty, so that "" counts as an argument.
    argv.push_back(arg);
  }
  return argv;
}

tarvix::platform::ProcessResult RunWithParameters(const std::string& program, const std::string& parameters,
                                                  const std::string& folder, int timeout_ms) {
  std::vector<std::string> argv{program};
  for (std::string& a : SplitParameters(parameters)) argv.push_back(std::move(a));
  tarvix::platform::ProcessOptions options;
  options.working_folder = folder;
  // A name with a slash is taken as a path; a bare one such as sleep is searched for.
  options.search_path = program.find('/') == std::string::npos;
  return tarvix::platform::RunProgram(argv, timeout_ms, options);
}

}  // namespace uilayer
