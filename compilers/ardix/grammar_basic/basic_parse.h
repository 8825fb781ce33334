// The parse entry of the BASIC grammar of the Zorbel compilers.
#pragma once

#include "driver/unit_parse.h"

namespace tarvix {
namespace ardix {

enum class BasicStartRule { kUnit, kExpression, kStatements };

// Parses one preprocessed BASIC text (first to last) as a file of
// top-level items, starting at the given position, on the large-stack parse
// thread.
UnitParse ParseBasicUnit(const char* first, const char* last, const SourcePosition& start);
// The same with a chosen start rule: an expression statement, or the
// statements of a body (for the tree dumps of the tests).
UnitParse ParseBasicText(const char* first, const char* last, const SourcePosition& start,
                         BasicStartRule rule);

}  // namespace ardix
}  // namespace tarvix
