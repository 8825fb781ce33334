// if and if/else: the condition's jumps around the branches; a condition
// known at translation time drops the branch that never runs.
#include "driver/diagnostics.h"
#include "grammar_cpp/node_ids.h"
#include "model/object_id.h"
#include "model/operand.h"
#include "semantics/walk_translators.h"
#include "semantics/statements/statement_support.h"
#include "semantics/code_helpers.h"

namespace tarvix {
namespace ardix {

namespace {

constexpr int kBasicThenId = 54;
constexpr int kBasicEndId = 46;

// True when there is no statement to translate here: a lone ';', or a node that already belongs to
// the next part, such as the 'else' right after the condition.
bool IsEmptyPart(ParseNodeIterator node) {
  return (node->id == 0 && TextStartsWith(*node, ';')) || node->id == ELSE_ID ||
         node->id == kBasicThenId || node->id == kBasicEndId;
}

}  // namespace

// For "if (x < 1) x = 1; else x = 2;" the layout is condition, on_true label, x = 1, goto
// end_label, on_false label, x = 2, end_label. Without an else there is no goto or end_label, and
// on_false closes the statement.
COperand* TranslateIf(NodeRange children, COperand* operand) {
  auto it = children.first;
  auto end = children.last;
  if (it == end || (it->id != IF_ID && it->id != kBasicThenId)) return Fail(operand);
  const ParseNode& keyword = *it;
  ++it;
  if (it == end) return Fail(operand);
  uint32_t on_false = AllocObjectId();
  uint32_t on_true = AllocObjectId();
  if (!operand) operand = NewCodeOperand();
  bool condition_failed = false;
  if (!AppendCondition(it, on_false, on_true, operand, &condition_failed)) return Fail(operand);
  ConstantCondition constant = TakeConstantCondition(operand, keyword);
  bool always_true = constant == ConstantCondition::kAlwaysTrue;
  bool always_false = constant == ConstantCondition::kAlwaysFalse;
  AppendLabel(operand, on_true, keyword);
  ++it;
  if (it == end) return Fail(operand);

  if (!IsEmptyPart(it)) {
    // Translated even when the condition is known to be false, so an error inside a dropped branch
    // is still reported and fails the whole statement.
    COperand* code = TranslateStatementNode(it);
    if (!code) {
      ReportError(*it, "error in the body of 'if' expression");
      return Fail(operand);
    }
    if (always_false)
      ReportWarning(*it, "'if' body was optimised out", 2);
    else
      MoveAllToList1(operand, code);
    delete code;
  }
  // An empty first branch can leave the iterator on 'else' already; stepping here would then skip
  // it and lose the second branch.
  if (it->id != ELSE_ID) ++it;
  bool has_else = it != end && it->id == ELSE_ID;
  uint32_t end_label = 0;
  if (has_else) {
    end_label = AllocObjectId();
    // With a constant condition one of the two branches is left out, so the first has nothing to
    // jump over.
    if (!always_true && !always_false) AppendGoto(operand, end_label, *it);
  }
  AppendLabel(operand, on_false, keyword);
  if (has_else) {
    const ParseNode& else_keyword = *it;
    ++it;
    if (it == end) return Fail(operand);
    if (!(it->id == 0 && TextStartsWith(*it, ';')) && it->id != kBasicEndId) {
      COperand* code = TranslateStatementNode(it);
      if (!code) {
        ReportError(*it, "error in the 'else' body of 'if' expression");
        return Fail(operand);
      }
      if (always_true)
        ReportWarning(*it, "'if' body was optimised out", 2);
      else
        MoveAllToList1(operand, code);
      delete code;
    }
    AppendLabel(operand, end_label, else_keyword);
  }
  return operand;
}

}  // namespace ardix
}  // namespace tarvix
