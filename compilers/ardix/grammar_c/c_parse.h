// The parse entry of the C grammar of the Ardix C compilers.
#pragma once

#include "driver/unit_parse.h"

namespace tarvix {
namespace ardix {

enum class CStartRule { kUnit, kExpression };

// Parses one preprocessed text (first to last) with the C grammar from the
// translation unit, starting at the given position, on the large-stack
// parse thread.
UnitParse ParseCUnit(const char* first, const char* last, const SourcePosition& start);
// The same with a chosen start rule (the expression rule serves the tree
// dumps of expressions).
UnitParse ParseCText(const char* first, const char* last, const SourcePosition& start,
                     CStartRule rule);
// How often the last parse entered the unary-expression rule: a measure of
// the parse's work that does not depend on the machine's speed.
unsigned long long LastCUnaryTries();

}  // namespace ardix
}  // namespace tarvix
