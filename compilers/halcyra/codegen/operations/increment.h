// ++x and --x: the operand updated in place by the inline "operator++" or
// "operator--" of its type, a pointer stepped by "operator+=" or
// "operator-=" with its element size; an object behind a pointer is read
// into a temporary, updated there and written back.
#pragma once

#include "ir/operations/operation.h"

namespace tarvix {
namespace halcyra {

OperandPtr generate_inc_dec(IOperation& operation, const IOperation::ContextPtr& context,
                            const IOperation::ScopePtr& scope, bool written,
                            const OperandPtr& expected);

void install_inc_dec_generators();

}  // namespace halcyra
}  // namespace tarvix
