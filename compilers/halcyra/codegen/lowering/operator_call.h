// The two routes by which a two-operand operation becomes the expansion of
// the inline operator function of its name, chosen for the operand types:
// the value route (a new temporary takes the result) and the target route
// (the left operand is written in place).
#pragma once

#include <string>

#include "ir/operations/operation.h"

namespace tarvix {
namespace halcyra {

// == != < <= > >=
bool is_comparison_operator(const std::string& op);

// name(a, b, c): the texts of the present items, ", " before the second and
// third; an empty first item writes nothing.
std::string format_call_text(const std::string& name, const std::string& a,
                             const std::string& b = std::string(),
                             const std::string& c = std::string());
std::string format_missing_function(const std::string& name, const std::string& a,
                                    const std::string& b = std::string(),
                                    const std::string& c = std::string());

// r = L op R into a new temporary of the operation's result type (or of the
// expected type unless that is bool); a constant operand travels as a
// template argument. The temporary's operand carries the expanded code;
// empty after the report.
OperandPtr generate_operator_call(IOperation& operation, const IOperation::ContextPtr& context,
                                  const IOperation::ScopePtr& scope, bool written,
                                  const DatatypePtr& expected);

// L op= R on the target itself (the left operand of an l-value operation);
// a pointer target with an integer value has the value scaled by the
// element size. The target's operand carries the expanded code.
OperandPtr generate_target_operator_call(IOperation& operation,
                                         const IOperation::ContextPtr& context,
                                         const IOperation::ScopePtr& scope);

}  // namespace halcyra
}  // namespace tarvix
