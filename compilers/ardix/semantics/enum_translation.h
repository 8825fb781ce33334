// Enumeration definitions: the enumeration of the current scope with its
// element names and values.
#pragma once

#include <string>

#include "semantics/translation_context.h"

namespace tarvix {
namespace ardix {

struct CEnumInfo;
class CScope;

// The range starts at the keyword enum. Null on failure.
CEnumInfo* TranslateEnum(NodeRange range);

// True when an enumeration of the scope itself (not of the scopes around
// it) has an element of that name.
bool IsEnumeratorOfScope(CScope* scope, const std::string& name);

}  // namespace ardix
}  // namespace tarvix
