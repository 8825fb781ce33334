// Calls of functions by name, with the choice among overloads, and calls
// through function-pointer variables.
#pragma once

#include <string>
#include <vector>

#include "semantics/translation_context.h"

namespace tarvix {
namespace ardix {

class CDataType;
class CFunction;
class COperand;
class COpResult;
class CVar;

// `position` is at the "(" of the call; it ends after the ")".
COperand* TranslateOverloadedCall(ParseNodeIterator* position, ParseNodeIterator last,
                                  COperand* result, const std::vector<CFunction*>& candidates,
                                  COpResult* value, bool flag, const ParseNode& where);

// `object_slot`: a method's object, parameter 0, already bound by the
// caller (a constructor call); the arguments then fill parameters 1, 2, ...
COperand* TranslateFunctionCall(ParseNodeIterator* position, ParseNodeIterator last,
                                COperand* result, CFunction* function, CVar* pointer_var,
                                const std::string& name, COpResult* value, bool flag,
                                const ParseNode& where, CVar* object_slot = nullptr);

// The chosen candidate (null: none fits); false when the argument list has
// no end.
bool MatchOverloads(std::vector<CFunction*>* candidates, ParseNodeIterator position,
                    ParseNodeIterator last, CFunction** chosen);

// A string literal into a parameter slot: a rom object for a rom pointer,
// else the bytes into the slot's array or into a RAM copy whose address
// the slot receives. The code goes into `code` (made when null).
COperand* PassStringArgument(const ParseNode& node, CVar* slot, COperand* code);

// The value of a call: its return variable, or a test of it.
COperand* TranslateCallExpr(const ParseNode& node, CDataType* return_type,
                            uint16_t return_pointer_level, CVar* return_var, COpResult* value,
                            COperand* call_code);

}  // namespace ardix
}  // namespace tarvix
