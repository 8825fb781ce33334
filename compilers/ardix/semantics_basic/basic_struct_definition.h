// Type ... End Type: a struct type of the current scope, named
// "struct " + name, with one member per member line.
#pragma once

#include "semantics/translation_context.h"

namespace tarvix {
namespace ardix {

class CDataType;
class COperand;

// Returns `code` (new when null) with the type as its data type, or null
// after a report; a failed definition leaves no type behind. *defined gets
// the type when given.
COperand* TranslateBasicStructDefinition(ParseNodeIterator node, COperand* code,
                                         CDataType** defined);

}  // namespace ardix
}  // namespace tarvix
