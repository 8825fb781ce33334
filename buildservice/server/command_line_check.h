// The check of the compiler command text a client uploads: one of the
// suite's compiler names, then options made of a small set of characters.
#pragma once

#include <string>
#include <vector>

namespace tarvix {
namespace buildserver {

struct CommandCheck {
  bool accepted = false;
  std::string compiler_name;  // as the text spells it
  std::string log_text;       // normalised command text, as far as checked
};

// Checks the whole command text. Options that name output files (-o, -obj,
// -log, -T...) are refused, so that no client can make the compiler write
// outside its session folder; the server adds those itself. A word that
// begins with '/' is a path, not an option, and is refused too.
CommandCheck CheckCommandLine(const std::string& command_text);

// The compiler's file name in the program folder for a name the check
// accepted (compared without regard to case).
std::string CanonicalCompilerName(const std::string& compiler_name);

// The arguments an accepted command text stands for: split at blanks and
// tabs, double quotes removed; the first is the compiler name.
std::vector<std::string> CommandArguments(const std::string& command_text);

}  // namespace buildserver
}  // namespace tarvix
