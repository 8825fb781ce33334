// && and ||: the left operand is tested before the right one is evaluated,
// and the right one runs only when the left one leaves the value open, as
// C requires.
#pragma once

#include <memory>
#include <vector>

#include "ir/operations/operation.h"
#include "symbols/scope.h"

namespace tarvix {
namespace halcyra {

class CVar;

// The scopes of a short circuit over the operands tested at run time:
// "temp" > "expr" > "_1", "_2" ..., one step scope per operand, each storing
// the deciding value (0 for &&, 1 for ||) into result and jumping to the end
// when its operand decides; after the last step the other value is stored
// and the end label placed. Returns "temp"; nothing is generated yet.
std::shared_ptr<CScope> build_short_circuit(bool is_and, const std::vector<OperandPtr>& tested,
                                            const std::shared_ptr<CVar>& result,
                                            const std::shared_ptr<CScope>& scope, uint32_t file,
                                            uint16_t line);

OperandPtr generate_logical_and(IOperation& operation, const IOperation::ContextPtr& context,
                                const IOperation::ScopePtr& scope, bool written,
                                const OperandPtr& expected);
OperandPtr generate_logical_or(IOperation& operation, const IOperation::ContextPtr& context,
                               const IOperation::ScopePtr& scope, bool written,
                               const OperandPtr& expected);

void install_logical_generators();

}  // namespace halcyra
}  // namespace tarvix
