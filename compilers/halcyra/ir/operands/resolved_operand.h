// The operand a generated operand stands for: its value operand once
// generation gave it one, else the operand itself.
#pragma once

#include "ir/operands/operand.h"

namespace tarvix {
namespace halcyra {

inline OperandPtr Resolved(const OperandPtr& operand) {
  if (!operand) return nullptr;
  OperandPtr value = operand->get_value_operand();
  return value ? value : operand;
}

}  // namespace halcyra
}  // namespace tarvix
