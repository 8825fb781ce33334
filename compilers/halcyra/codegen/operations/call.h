// Code of a function call: the callee chosen by overload resolution, each
// argument assigned to a temporary marked with the callee and the
// parameter's index, the call itself, and the return variable as the
// value. An inline callee is expanded in place instead, each by-value
// parameter a copy of its argument.
#pragma once

#include "ir/operations/operation.h"

namespace tarvix {
namespace halcyra {

OperandPtr generate_call(IOperation& operation, const IOperation::ContextPtr& context,
                         const IOperation::ScopePtr& scope, bool written);

void install_call_generator();

}  // namespace halcyra
}  // namespace tarvix
