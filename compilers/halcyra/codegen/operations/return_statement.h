// Code of a return statement: the value into the function's return
// variable, then the way out (return, retfie, or in an interrupt function
// a jump to the code that restores the context).
#pragma once

#include "ir/operations/operation.h"

namespace tarvix {
namespace halcyra {

OperandPtr generate_return(IOperation& operation, const IOperation::ContextPtr& context,
                           const IOperation::ScopePtr& scope);

void install_return_generator();

}  // namespace halcyra
}  // namespace tarvix
