// Enumeration definitions: the enumeration of the current scope with its
// element names and values.
#pragma once

#include "semantics/translation_context.h"

namespace tarvix {
namespace ardix {

struct CEnumInfo;

// The range starts at the keyword enum. Null on failure.
CEnumInfo* TranslateEnum(NodeRange range);

}  // namespace ardix
}  // namespace tarvix
