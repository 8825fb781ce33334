// The parse's guard against running out of stack. The rules that recurse
// once per nesting level of the source (an operand, a prefix operator)
// ask it first; when the thread's stack is nearly used up the parse fails
// with "expression too deeply nested" instead of crashing.
#pragma once

#include "grammar/grammar_indexer_skipper.h"

namespace tarvix {
namespace halcyra {

// False, with the error reported at `at` the first time, when the stack
// has too little room left. Once it answered false it answers false until
// the next reset, so that the alternatives tried while the parse unwinds do
// not descend again (which would take exponential time).
bool parse_stack_room(const position_range& at);

// Whether the guard has answered false since the last reset: what the
// parse meets while it unwinds is no mistake of the source, and the
// reports of leftover text say nothing then.
bool parse_stack_exhausted();

// Called at the start of every parse of a unit, on its thread.
void reset_parse_stack_guard();

}  // namespace halcyra
}  // namespace tarvix
