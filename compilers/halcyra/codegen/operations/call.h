// Code of a function call: the callee chosen by overload resolution, each
// argument assigned to a temporary marked with the callee and the
// parameter's index, the call itself, and the return variable as the
// value. An inline callee is expanded in place instead, each by-value
// parameter a copy of its argument.
#pragma once

#include "ir/operands/operand_classes.h"
#include "ir/operations/operation.h"

namespace tarvix {
namespace halcyra {

OperandPtr generate_call(IOperation& operation, const IOperation::ContextPtr& context,
                         const IOperation::ScopePtr& scope, bool written);

void install_call_generator();

// An assignment offers its target's type to the call whose value it
// stores, while that call is generated on this thread, when the target is
// a plain variable: the assignment reads the value before any other code
// runs, so a call of that return type leaves its value in "$ret" instead
// of moving it into a temporary first.
using SReturnTargetOffer = STypeOffer<struct SReturnTargetKind>;

}  // namespace halcyra
}  // namespace tarvix
