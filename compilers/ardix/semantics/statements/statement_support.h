// What the statement translators share: label and goto records, the
// condition of a loop or if, the check for a condition known at translation
// time, and the break and continue targets of an open statement.
#pragma once

#include <cstdint>

#include "semantics/translation_context.h"

namespace tarvix {
namespace ardix {

class COperand;
class CScope;

// Label (272) and goto (199) records at the node's file and line.
void AppendLabel(COperand* code, uint32_t label_id, const ParseNode& at);
void AppendGoto(COperand* code, uint32_t label_id, const ParseNode& at);

// One statement node translated with its pending increments flattened into
// list 1; null when it produced nothing.
COperand* TranslateStatementNode(ParseNodeIterator node);

// A token node (id 0) whose text starts with `c`.
inline bool IsToken(ParseNodeIterator node, char c) { return node->id == 0 && TextStartsWith(*node, c); }

// Translates the condition node (an expression list: all but the last
// element as statements) so that its code jumps to `false_target` when the
// condition is false and to `true_target` when it holds, and appends that
// code to `code`. False when an element or the condition produced nothing;
// `*condition_failed` then tells whether it was the condition itself.
bool AppendCondition(ParseNodeIterator condition, uint32_t false_target, uint32_t true_target,
                     COperand* code, bool* condition_failed);

enum class ConstantCondition { kUnknown, kAlwaysFalse, kAlwaysTrue };

// Drops a final jump to one of the condition's targets from list 1 and
// warns (level 2) at `warn_at` that the condition is always true or false.
ConstantCondition TakeConstantCondition(COperand* code, const ParseNode& warn_at);

// Pushes a break target (and a continue target when not 0) on the current
// scope and pops them again when the statement ends, on every path.
class JumpTargets {
 public:
  JumpTargets(uint32_t break_target, uint32_t continue_target);
  ~JumpTargets();
  JumpTargets(const JumpTargets&) = delete;
  JumpTargets& operator=(const JumpTargets&) = delete;

 private:
  CScope* scope_;
  bool has_continue_;
};

}  // namespace ardix
}  // namespace tarvix

namespace tarvix {
namespace ardix {

class COperation;
class COpResult;

// Generates the operation at the node's file and line and returns a new
// code operand holding its code (lists 1, 2, 3 joined); null when it could
// not be generated. The operation's operands stay the caller's.
COperand* GenerateInto(COperation* operation, const ParseNode& at);

// An `Operation` over (value, target) generated as by GenerateInto; both
// operands stay the caller's, whatever the operation put in their place is
// freed here.
template <typename Operation>
COperand* GenerateOver(COperand* value, COperand* target, COpResult* result, bool order,
                       const ParseNode& at) {
  Operation operation(value, target, result, order);
  COperand* code = GenerateInto(&operation, at);
  if (operation.left != value && operation.left != target) delete operation.left;
  if (operation.right != target && operation.right != value) delete operation.right;
  return code;
}

// value → destination; both operands are consumed.
COperand* GenerateAssignment(COperand* value, COperand* destination, const ParseNode& at);

}  // namespace ardix
}  // namespace tarvix
