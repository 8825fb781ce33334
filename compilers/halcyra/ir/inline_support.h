// What the inline expansion of an operator or inline function asks of the
// representation: the callee's parameters redirected to the caller's
// variables, and the expanded code placed at the caller's line.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "ir/clone_map.h"
#include "ir/operands/operand.h"

namespace tarvix {
namespace halcyra {

class CFunction;

// (object id of the caller's variable, index of the parameter it is passed
// for): each pair whose index names a parameter of the callee records the
// parameter as cloned into that variable; the others are skipped.
void SeedParameterClones(const std::vector<std::pair<uint32_t, int32_t>>& pairs,
                         SCloneMap& clones, const std::shared_ptr<CFunction>& callee);
// Every record of the operand's code gets the file number and line.
void StampCodePosition(const OperandPtr& operand, uint32_t file, uint16_t line);

// Kinds of the scope types (aggregates and functions).
bool IsScopeTypeKind(uint32_t kind);
// The type a sizeof or type query names, from the scope outwards; empty
// when none.
DatatypePtr FindTypeForName(const std::string& name, const std::shared_ptr<CScope>& scope);

}  // namespace halcyra
}  // namespace tarvix
