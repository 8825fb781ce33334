// One parse of a preprocessed text with a grammar of the Ardix front ends:
// the scanner over the text with the shared skip grammar and line markers,
// the parse state reset for the text, and the result in the driver's nodes.
// The parse runs on a thread of its own with a large stack, so deeply
// nested source cannot overflow the stack.
#pragma once

#include <functional>

#include "driver/unit_parse.h"
#include "grammar_cpp/cpp_tree.h"

namespace tarvix {
namespace ardix {

// Runs the grammar's start rule on the scanner; called on the parse thread
// after the name tables, the structure levels and the nesting depth are
// reset.
using StartRuleRun = std::function<CppTreeMatch(CppScanner& scan)>;

UnitParse RunGrammarParse(const char* first, const char* last, const SourcePosition& start,
                          const StartRuleRun& run);

}  // namespace ardix
}  // namespace tarvix
