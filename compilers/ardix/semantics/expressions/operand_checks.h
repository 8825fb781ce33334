// Whether two operands fit together before an operation is built on them:
// C's assignment compatibility for stores, and the operand rules of the
// two-operand operators. The checks read the operands and build no code.
#pragma once

#include <string>

#include "semantics/translation_context.h"

namespace tarvix {
namespace ardix {

class COperand;
class COpResult;

// The text of an operand's type as the checks' messages show it: long
// texts are cut to 100 characters.
std::string CutTypeText(const std::string& text);

// Whether `source` may be stored into `destination` with `op` ("=" or a
// compound assignment, trailing blanks allowed). With `conversion` the
// errors stay silent and *conversion tells whether the value needs an
// implicit conversion; warnings are reported either way.
bool CheckOperandTypes(const std::string& file, int line, COperand* source,
                       COperand* destination, std::string op, bool* conversion);
bool CheckOperandTypesAt(const ParseNode& node, COperand* source, COperand* destination,
                         const std::string& op, bool* conversion);

// Whether the two operands of a non-assignment operator fit; two pointers of
// one type under a comparison or '-' become pointer-sized integers.
bool CheckBinaryOperands(const ParseNode& node, COperand* first, COperand* second,
                         const std::string& op);

// A string literal, or a string variable taken whole. One character of a
// string is an 8-bit unsigned number wherever neither operand is a whole
// string.
bool IsWholeString(const COperand* operand);

// A result asked for as a whole string (one character of a string is an
// 8-bit number). A number computed for a String variable, its first
// character, is worked out in its operands' own type instead: a string
// holds no computed value.
bool AsksForString(const COpResult* result);

// Reports an operand the operators cannot work on.
void ReportInvalidOperand(const ParseNode& node);

// A one-bit constant takes the smallest integer type of its value.
void WidenBitConstant(COperand** operand);

}  // namespace ardix
}  // namespace tarvix
