// BASIC sub and function headers: the function they declare, registered
// once in the global scope and found again by later headers.
#pragma once

#include "semantics/function_header.h"

namespace tarvix {
namespace ardix {

class CFunction;

// The header is the definition node itself: its text is the name, its
// children '(' parameters ')' and, for a function, the return type. `out`
// gets the position behind the header and its source place. Null after a
// report.
CFunction* RegisterBasicFunction(ParseNodeIterator node, HeaderOutputs* out);

}  // namespace ardix
}  // namespace tarvix
