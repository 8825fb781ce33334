// What the include scan needs to read C/C++ source text: comment
// removal, line cutting, the conditional and definition directives, and
// include lines.
#pragma once

#include <string>
#include <vector>

#include "define_manager.h"

namespace tarvix {
namespace make {

// comment_skipper: the text without // and /* */ comments.
std::string RemoveComments(const std::string& text);
// source_lines_grammar: false when the text does not cut into lines.
bool SplitSourceLines(const std::string& text, std::vector<std::string>* lines);
// directive_grammar: carries out the directive the line begins with; false
// when the line is no directive.
bool ApplyDirective(const std::string& line, SDefineManager& defines, ConditionStack& conditions);
// include_grammar: the included name when the line is an include line with
// nothing but blanks after it.
bool ParseIncludeLine(const std::string& line, std::string* name);

}  // namespace make
}  // namespace tarvix
