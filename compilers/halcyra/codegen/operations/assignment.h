// Code of the plain assignment: both sides generated, bits and bit fields
// lowered, pointers reached through loads and stores, and the copy itself
// made by the inline "operator=" of the two types.
#pragma once

#include "ir/operations/operation.h"

namespace tarvix {
namespace halcyra {

OperandPtr generate_assign(IOperation& operation, const IOperation::ContextPtr& context,
                           const IOperation::ScopePtr& scope, bool written,
                           const OperandPtr& expected);

// The copy of an assignment's right operand into its left one through the
// inline operator function of the assignment's name; the target temporary
// or variable operand, or empty after the report.
OperandPtr generate_assign_operator_call(IOperation& operation,
                                         const IOperation::ContextPtr& context,
                                         const IOperation::ScopePtr& scope);

void install_assignment_generator();

}  // namespace halcyra
}  // namespace tarvix
