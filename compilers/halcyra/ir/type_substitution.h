// Inside a template instantiation the operands of a function may still
// carry placeholder types; the substitution retargets each one the map
// names to the type that replaces it.
#pragma once

#include <functional>
#include <memory>
#include <set>

#include "ir/operands/operand.h"
#include "ir/operations/operation.h"
#include "symbols/scope.h"

namespace tarvix {
namespace halcyra {

// Walks the units of the scope, nested scopes and functions included, and
// gives every operand whose type is a key of the map (by identity) the
// mapped type; a code operand's operation is visited through its operands.
void substitute_types(const std::shared_ptr<CScope>& scope, const CScope::TypeMap& map);
// The type the map pairs with type (a key compared by identity), or empty.
DatatypePtr mapped_type(const CScope::TypeMap& map, const DatatypePtr& type);
// Called with each operand before its type is looked up in the map: it may
// enter the operand's type there.
using OperandHook = std::function<void(const OperandPtr&)>;
// Gives the operand the mapped type, then the operands of a code operand's
// operation; an operation already in seen is not visited again.
void retarget_operand(const OperandPtr& operand, const CScope::TypeMap& map,
                      std::set<const IOperation*>* seen, const OperandHook& before = nullptr);
// The same for every operand of the operation, unless it is in seen.
void retarget_operation(const std::shared_ptr<IOperation>& operation, const CScope::TypeMap& map,
                        std::set<const IOperation*>* seen, const OperandHook& before = nullptr);

}  // namespace halcyra
}  // namespace tarvix
