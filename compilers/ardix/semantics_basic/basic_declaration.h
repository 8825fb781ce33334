// BASIC declarations (Dim, Static, Extern and the member lines of a Type):
// the variable of each declarator with its storage, dimensions, fixed
// address and the code that initialises it.
#pragma once

#include "semantics/translation_context.h"

namespace tarvix {
namespace ardix {

class COperand;
class CVarContainer;

// One declarator, optionally behind a "static" or "extern" keyword node;
// an initializer node right behind the declarator among the siblings up to
// `last` belongs to it. Returns `code` (new when null) with the
// initialisation code, or null after a report (`code` is then destroyed).
COperand* TranslateBasicVariableDeclaration(ParseNodeIterator first, ParseNodeIterator last,
                                            COperand* code, CVarContainer* container);

// A declaration statement of the walk: its declarators group by group in
// the current scope.
COperand* TranslateBasicDeclaration(ParseNodeIterator node, ParseNodeIterator end,
                                    COperand* code);

}  // namespace ardix
}  // namespace tarvix
