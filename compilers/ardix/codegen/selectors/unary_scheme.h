// The one-operand selection scheme of '!' and unary '-': the frame's steps
// with the operator's case table.
#pragma once

#include <cstdint>

#include "codegen/operation.h"

namespace tarvix {
namespace ardix {

// Null for an undecided or missing result, a constant operand, or a shape
// without a case.
COperand* SelectOneOperand(C1OpOperation* operation, const char* table, int32_t file_id,
                           uint16_t line);

}  // namespace ardix
}  // namespace tarvix
