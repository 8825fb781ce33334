// BASIC declarators (`name as type`) and the built-in type a type node
// names.
#pragma once

#include "semantics/translation_context.h"

namespace tarvix {
namespace ardix {

class CDataType;

// The built-in type of a type keyword node, or null for any other node.
CDataType* BasicBuiltinType(const ParseNode& type_node);

// One declarator node (children: type, name, ...): the variable in the
// current scope. Returns `code` (new when null), or null after a report;
// `code` is then destroyed.
COperand* TranslateBasicDeclaration(ParseNodeIterator node, ParseNodeIterator end,
                                    COperand* code);

// Forms the translation does not handle yet fail at their node.
void ReportNotTranslated(const ParseNode& node, const std::string& what);

}  // namespace ardix
}  // namespace tarvix
