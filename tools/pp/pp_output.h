// Turns a system preprocessor's output into the form the compilers read:
// line markers only as `#line N "name"`, none for the preprocessor's own
// pseudo-files, and make-style dependency rules into plain name lists.
#pragma once

#include <string>
#include <vector>

namespace tarvix {
namespace pp {

// Rewrites every `# N "name" flags` marker as `#line N "name"`; drops the
// markers of pseudo-files (`<built-in>`, `<command-line>`) and of line 0.
std::string RewriteLineMarkers(const std::string& text);

// Splits the prerequisites of a make rule (`target: a b \<LF> c`), undoing
// the `\ ` escapes of blanks, into the names in order.
std::vector<std::string> ParseMakeRulePrerequisites(const std::string& rule);

// The dependency list the tool-chain reads: names separated by blanks, a name
// holding a blank enclosed in double quotes, ending with a line end.
std::string FormatDependencyList(const std::vector<std::string>& names);

}  // namespace pp
}  // namespace tarvix
