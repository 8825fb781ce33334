// The type of an operand's value, and how well two operands' types match
// for overload resolution.
#pragma once

#include "ir/operands/operand.h"

namespace tarvix {
namespace halcyra {

// An enum's base integer type; a pointer to an enum a pointer to that
// integer, under as many levels. Any other type as it is.
DatatypePtr enum_as_integer(DatatypePtr type);
// The operand's type without a reference, an enum as its integer.
DatatypePtr get_value_type(const COperand& operand);
// 0 exact (mode 0), 1 convertible, 2 refused; mode 2 refuses everything.
int match_operand_types(const COperand& first, const COperand& second, int mode, bool const_flag);

}  // namespace halcyra
}  // namespace tarvix
