// The lowering of the plain two-operand operators (+ - * / % & | ^ << >>,
// the six comparisons, && and ||): both operands generated and checked,
// bits read into values, enumerations taken as their base types, objects
// behind pointers loaded, two constants folded, pointer arithmetic scaled by
// the element size, and the rest handed to the inline operator function of
// the operation's name. One routine serves every operator class.
#pragma once

#include "ir/operations/operation.h"

namespace tarvix {
namespace halcyra {

OperandPtr lower_binary_add(IOperation& operation, const IOperation::ContextPtr& context,
                            const IOperation::ScopePtr& scope, bool written,
                            const OperandPtr& expected);
OperandPtr lower_binary_sub(IOperation& operation, const IOperation::ContextPtr& context,
                            const IOperation::ScopePtr& scope, bool written,
                            const OperandPtr& expected);

// Installs the generator of each of the eighteen operator classes.
void install_binary_lowering();

}  // namespace halcyra
}  // namespace tarvix
