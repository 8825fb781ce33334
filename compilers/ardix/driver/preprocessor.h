// Running the outside preprocessor pp on one source file.
#pragma once

#include <string>
#include <vector>

#include "driver/compiler_settings.h"
#include "platform/platform.h"

namespace tarvix {
namespace ardix {

struct PreprocessorCommand {
  std::vector<std::string> argv;
  std::string text;     // the command as one line, as -v shows it
  std::string pp_name;  // quoted when it holds a space
};

// Builds pp's command and the name of the pp file. The name is the source's
// stem with ".pp" in the object folder (or the current one); when a file of
// that name is already there (a user's file, or the source itself) a free
// name "stem~N.pp" is taken instead. The chosen name is reserved by creating
// the file, so parallel compiles never share one.
bool BuildPreprocessorCommand(const std::vector<DefineEntry>& defines, const std::string& source,
                              PreprocessorCommand* command, const std::string& target_name,
                              bool dependencies_only);

// Returns true when the file named by *pp_name may be compiled.
bool RunPreprocessor(const std::string& source, const std::string& target_name,
                     std::string* pp_name, const std::vector<DefineEntry>& defines);

// Quotes a text that holds a space.
std::string QuoteIfSpaced(const std::string& text);
std::string Unquote(const std::string& text);
using platform::ReserveFreeFileName;

}  // namespace ardix
}  // namespace tarvix
