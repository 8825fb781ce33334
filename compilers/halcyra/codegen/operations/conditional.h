// The conditional operator c ? t : f: the condition picks one branch at run
// time, and only that branch's operand is evaluated into a temporary shared
// by both.
#pragma once

#include "ir/operations/operation.h"

namespace tarvix {
namespace halcyra {

OperandPtr generate_ternary(IOperation& operation, const IOperation::ContextPtr& context,
                            const IOperation::ScopePtr& scope, bool written,
                            const OperandPtr& expected);

void install_ternary_generator();

}  // namespace halcyra
}  // namespace tarvix
