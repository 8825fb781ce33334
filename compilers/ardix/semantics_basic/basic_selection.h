// If ... ElseIf ... Else ... End If and Select Case with value lists,
// ranges and Case Else.
#pragma once

#include "semantics/translation_context.h"

namespace tarvix {
namespace ardix {

class COperand;

// The range starts at the "if" (or, for the rest of a chain, "elseif")
// keyword child. Returns `code` (new when null) with the statement, or null
// (`code` destroyed).
COperand* TranslateBasicIf(NodeRange children, COperand* code);
COperand* TranslateBasicSelectCase(ParseNodeIterator node, COperand* code);

}  // namespace ardix
}  // namespace tarvix
