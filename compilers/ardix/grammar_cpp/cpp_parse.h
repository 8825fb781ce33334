// The parse entry of the C/C++ grammar.
#pragma once

#include <string>

#include "driver/unit_parse.h"

namespace tarvix {
namespace ardix {

enum class CppStartRule { kUnit, kExpression, kStorageSpecifier, kFixedAddress };

// Parses one preprocessed text (first to last) with the C/C++ grammar,
// starting at the given position. The parse runs on a thread of its own
// with a large stack, so deeply nested source cannot overflow the stack.
UnitParse ParseCppUnit(const char* first, const char* last, const SourcePosition& start);
// The same with a chosen start rule (the expression rule serves the tree
// dumps of expressions; the small grammars can be run on their own).
UnitParse ParseCppText(const char* first, const char* last, const SourcePosition& start,
                       CppStartRule rule);
// How often the last parse entered the unary-expression rule: a measure of
// the parse's work that does not depend on the machine's speed.
unsigned long long LastCppUnaryTries();

}  // namespace ardix
}  // namespace tarvix
