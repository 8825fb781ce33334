// The BASIC loops: Do While/Until ... Loop with the test at the top,
// Do ... Loop While/Until with the test at the bottom, and For ... Next.
#pragma once

#include "semantics/translation_context.h"

namespace tarvix {
namespace ardix {

class COperand;

// Each returns `code` (new when null) with the loop appended, or null
// (`code` destroyed).
COperand* TranslateBasicWhile(ParseNodeIterator node, COperand* code);
COperand* TranslateBasicDoLoop(ParseNodeIterator node, COperand* code);
COperand* TranslateBasicFor(ParseNodeIterator node, COperand* code);

}  // namespace ardix
}  // namespace tarvix
