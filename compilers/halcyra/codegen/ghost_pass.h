// Redirects every reference to an element variable (a ghost standing for a
// part of another variable) to the variable that holds it, in all the code
// of a unit, inactive scopes included.
#pragma once

#include <memory>

#include "ir/operations/operation.h"
#include "symbols/scope.h"

namespace tarvix {
namespace halcyra {

namespace ghost_remap {
void apply(const std::shared_ptr<CGlobal_Scope>& global, const SUnit& unit);
void remap_scope(const std::shared_ptr<CGlobal_Scope>& global, const std::shared_ptr<CScope>& scope);
void remap_operation(const std::shared_ptr<CGlobal_Scope>& global, const OperationPtr& operation);
void remap_operand(const std::shared_ptr<CGlobal_Scope>& global, const OperandPtr& operand);
}  // namespace ghost_remap

// The pass over the whole unit, its global code included.
void remap_ghosts(const std::shared_ptr<CGlobal_Scope>& global);

}  // namespace halcyra
}  // namespace tarvix
