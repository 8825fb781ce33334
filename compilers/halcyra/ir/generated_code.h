// The records a generated operand stands for, gathered in the order the
// object writes them.
#pragma once

#include "ir/operations/operation.h"

namespace tarvix {
namespace halcyra {

// A code operand's operation's operands first, then the operand's own
// records.
void AppendGeneratedCode(const OperandPtr& operand, InstrList* code);

}  // namespace halcyra
}  // namespace tarvix
