// Code of the statement operations: jumps, label placements, break,
// continue and the conditional branch.
#pragma once

#include "ir/operations/operation.h"

namespace tarvix {
namespace halcyra {

// All five generators here share this parameter list, which lacks the written flag and the
// expected operand that generate_inc_dec takes, so a caller can pass neither of them.
OperandPtr generate_jump(IOperation& operation, const IOperation::ContextPtr& context,
                         const IOperation::ScopePtr& scope);
OperandPtr generate_label(IOperation& operation, const IOperation::ContextPtr& context,
                          const IOperation::ScopePtr& scope);
OperandPtr generate_break(IOperation& operation, const IOperation::ContextPtr& context,
                          const IOperation::ScopePtr& scope);
OperandPtr generate_continue(IOperation& operation, const IOperation::ContextPtr& context,
                             const IOperation::ScopePtr& scope);
OperandPtr generate_conditional(IOperation& operation, const IOperation::ContextPtr& context,
                                const IOperation::ScopePtr& scope);

// Takes no arguments and returns nothing, so the caller has no result to test after the call.
void install_control_flow_generators();

}  // namespace halcyra
}  // namespace tarvix
