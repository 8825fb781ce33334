// Code of the one-operand value operations: complement, logical negation
// and arithmetic negation. A constant operand folds; an object reached
// through a pointer is loaded first; anything else goes to the inline
// operator function of the operation's name.
#pragma once

#include "ir/operations/operation.h"

namespace tarvix {
namespace halcyra {

OperandPtr generate_bitwise_not(IOperation& operation, const IOperation::ContextPtr& context,
                                const IOperation::ScopePtr& scope, bool written,
                                const OperandPtr& expected);
OperandPtr generate_logical_not(IOperation& operation, const IOperation::ContextPtr& context,
                                const IOperation::ScopePtr& scope, bool written,
                                const OperandPtr& expected);
OperandPtr generate_negation(IOperation& operation, const IOperation::ContextPtr& context,
                             const IOperation::ScopePtr& scope, bool written,
                             const OperandPtr& expected);

// The route of every one-operand operation whose operand is neither
// constant nor reached through a pointer: the result temporary and the
// operand are handed to the operator function of the operation's name.
OperandPtr generate_unary_through_function(IOperation& operation,
                                           const IOperation::ContextPtr& context,
                                           const IOperation::ScopePtr& scope);

// The type a value of the type is handled as: a reference's target, an
// enumeration's base type.
DatatypePtr value_type_of(DatatypePtr type);

// A truth value (a comparison's or a logical operation's bool) as C's int,
// which arithmetic and complement work on: the code operand of its
// conversion, or empty for an operand of another type.
OperandPtr truth_as_int(const OperandPtr& operand, const IOperation::ContextPtr& context,
                        const IOperation::ScopePtr& scope);

void install_unary_generators();

}  // namespace halcyra
}  // namespace tarvix
