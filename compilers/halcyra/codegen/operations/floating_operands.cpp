/*
 * Scans a list of operands and answers true at the first one whose value is floating, skipping
 * null entries.
 */
#include "codegen/operations/floating_operands.h"

#include "codegen/operations/unary.h"
#include "ir/operands/operand.h"
#include "symbols/datatype.h"

namespace tarvix {
namespace halcyra {

bool has_floating_operand(const std::vector<OperandPtr>& operands) {
  for (const OperandPtr& operand : operands) {
    if (!operand) continue;
    OperandPtr value = operand->get_value_operand();
    if (!value) value = operand;
    DatatypePtr type = value_type_of(value->get_type());
    // An indirect operand has the pointer's type, so a float object reached through a float* is
    // recognised only after this step.
    if (type && value->is_indirect() && type->is_pointer()) type = type->get_pointee_type();
    if (type && type->get_kind() == kFloatingKind) return true;
  }
  return false;
}

}  // namespace halcyra
}  // namespace tarvix
