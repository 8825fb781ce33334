// The records a generated operand stands for, gathered in the order the
// object writes them.
#pragma once

#include <vector>

#include "ir/operations/operation.h"

namespace tarvix {
namespace halcyra {

// A code operand's operation's operands first, then the operand's own
// records.
void AppendGeneratedCode(const OperandPtr& operand, InstrList* code);
// The same, the records of the spent operands moved out of them (the whole
// list where the output is still empty) rather than copied.
void AppendGeneratedCode(const OperandPtr& operand, InstrList* code,
                         const std::vector<const COperand*>& spent);

}  // namespace halcyra
}  // namespace tarvix
