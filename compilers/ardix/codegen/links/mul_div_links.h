// The run-time routines that '*', '/', '%', '/=' and '%=' call: found by
// name ("__mul_", "__div_" or "__rem_" with "8_8", "16_16" or "32_32") and
// by their two parameters, both unsigned of that width. Null when the unit
// declares none that fits. `name`, when given, receives the name looked
// for: "" when the operands call for no routine.
#pragma once

#include <string>

#include "model/operand.h"

namespace tarvix {
namespace ardix {

class CFunction;

// By the result's width for a value, by the operands' widths for a
// condition; none for a bit operand or without a result.
CFunction* FindMulRoutine(const COperand* left, const COperand* right, const COpResult* result,
                          std::string* name = nullptr);
// By the operands' widths: both 8 bits "8_8", either above 16 bits "32_32"
// (none above 32), else "16_16"; none for a bit operand or without a result.
CFunction* FindDivRoutine(const COperand* left, const COperand* right, const COpResult* result,
                          std::string* name = nullptr);
CFunction* FindRemRoutine(const COperand* left, const COperand* right, const COpResult* result,
                          std::string* name = nullptr);
// As '/' and '%', a result descriptor not needed.
CFunction* FindDivassignRoutine(const COperand* left, const COperand* right,
                                const COpResult* result, std::string* name = nullptr);
CFunction* FindRemassignRoutine(const COperand* left, const COperand* right,
                                const COpResult* result, std::string* name = nullptr);

}  // namespace ardix
}  // namespace tarvix
