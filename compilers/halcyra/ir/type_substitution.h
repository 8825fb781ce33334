// Inside a template instantiation the operands of a function may still
// carry placeholder types; the substitution retargets each one the map
// names to the type that replaces it.
#pragma once

#include <memory>

#include "symbols/scope.h"

namespace tarvix {
namespace halcyra {

// Walks the units of the scope, nested scopes and functions included, and
// gives every operand whose type is a key of the map (by identity) the
// mapped type; a code operand's operation is visited through its operands.
void substitute_types(const std::shared_ptr<CScope>& scope, const CScope::TypeMap& map);
// The type the map pairs with type (a key compared by identity), or empty.
DatatypePtr mapped_type(const CScope::TypeMap& map, const DatatypePtr& type);

}  // namespace halcyra
}  // namespace tarvix
