// What follows a variable name: index groups in brackets and member
// selections with '.' and '->', turned into a constant offset, an address
// plus an offset, or an access path that reaches the value through FSR0.
#pragma once

#include <cstdint>
#include <string>

#include "semantics/translation_context.h"

namespace tarvix {
namespace ardix {

class CAccessPath;
class COperand;
class COpResult;
class CVar;

// The member selectors of the expression trees: '.' and '->'.
constexpr int kDotSelector = 76;
constexpr int kArrowSelector = 77;
inline bool IsSelector(const ParseNode& node) {
  return node.id == kDotSelector || node.id == kArrowSelector;
}

// The value an access left behind FSR0 as the operations read such a
// value: a code operand with the stacked mark, FSR0 at its first byte.
// Other operands come back unchanged.
COperand* StackedValue(COperand* access);

// The pointer levels `var` still has after `n` index levels (at least 0).
uint16_t GetRemainingPointerLevel(const CVar* var, int n);

// `position` is the first "[" after the variable's name; `base` is the
// variable's operand and `code` the code so far (both consumed).
COperand* TranslateMemberAccess(ParseNodeIterator position, ParseNodeIterator end, COperand* base,
                                CVar* var, bool lvalue, bool address, COpResult* result,
                                COperand* code);

// Walks '.', '->' and bracket selections on `path` and generates the
// access. `pending` is 0, or the selector (76 '.', 77 '->') the caller has
// already stepped over, `position` then being at the member name.
COperand* TranslateMemberChain(ParseNodeIterator position, ParseNodeIterator end,
                               const ParseNode& where, int pending, COpResult* result,
                               CAccessPath* path, bool address, uint16_t levels);

// A call through the function pointer `pointer` (consumed), a value of the
// type of `model` (a function-pointer variable or member), with the
// arguments from the '(' at `open` to `stop`: the pointer goes into a
// temporary of that type, and the call through it. `at` is where the copy's
// code stands, `where` the call's place and `name` the callee's for
// messages.
COperand* CallThroughValue(COperand* pointer, const CVar* model, ParseNodeIterator open,
                           ParseNodeIterator stop, const ParseNode& at, const ParseNode& where,
                           const std::string& name, COpResult* result, bool flag);

// The member of the method's class that the bare `name` denotes; null for
// any other name, for a local or a parameter of the name (it hides the
// member), or outside a method.
CVar* MemberOfThisNamed(const std::string& name);

// The method's "this" when the bare `name` denotes a member of the
// method's class (MemberOfThisNamed); null otherwise.
CVar* ThisOfMember(const std::string& name);

// A name inside a method that is a member of its class: the member through
// "this". `*handled` is false (and nothing is consumed) for any other name.
COperand* TranslateMemberOfThis(ParseNodeIterator node, COperand* operand, COpResult* result,
                                bool flag, bool* handled);

}  // namespace ardix
}  // namespace tarvix
