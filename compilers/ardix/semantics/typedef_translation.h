// Typedefs and function-pointer declarators.
#pragma once

#include "model/template_arg.h"
#include "semantics/translation_context.h"

namespace tarvix {
namespace ardix {

class COperand;
class CVarContainer;

// A function-pointer declarator (id 141): with `declare` a variable of the
// shared function-pointer type, without it only the (named) type. Returns
// `code` (or a new code operand), null on failure (`code` destroyed).
COperand* TranslateDeclaration(ParseNodeIterator node, COperand* code, CVarContainer* container,
                               bool declare, const TemplArgList* template_args);

COperand* TranslateTypedef(ParseNodeIterator node, COperand* code);

}  // namespace ardix
}  // namespace tarvix
