// The system header has no floating kernels: an operator over a floating
// value finds no function, and its lookup reports the missing function
// instead of expanding an empty primary template.
#pragma once

#include <vector>

#include "ir/operations/operation.h"

namespace tarvix {
namespace halcyra {

// True when an operand's value (not a pointer to one) is floating.
bool has_floating_operand(const std::vector<OperandPtr>& operands);

}  // namespace halcyra
}  // namespace tarvix
