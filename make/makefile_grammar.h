// makefile_grammar: a makefile's lines become rules and environment variables.
#pragma once

#include <functional>
#include <string>

#include "rule.h"

namespace tarvix {
namespace make {

struct MakefileReader {
  RuleList* rules = nullptr;
  // Set by a rule line, cleared by a blank line or any line that is not a
  // command or comment; persists from one parse to the next.
  bool command_block = false;
  // Sets a variable of the process environment; false when that failed.
  std::function<bool(const std::string& name, const std::string& value)> set_variable;
  // Receives each "FAILURE: ..." line (without its newline).
  std::function<void(const std::string&)> report;
};

// True when every line was accepted and the whole text consumed.
bool ParseMakefile(const std::string& text, MakefileReader& reader);
// line_action_impl: classifies one line (without its end-of-line), acts on it.
bool LineAction(const std::string& line, MakefileReader& reader);

}  // namespace make
}  // namespace tarvix
