// while, do/while and for: labels, the condition's jumps and the back jump;
// a condition known at translation time shapes the loop.
#include "driver/diagnostics.h"
#include "grammar_cpp/node_ids.h"
#include "model/global_scope.h"
#include "model/object_id.h"
#include "model/operand.h"
#include "semantics/walk_translators.h"
#include "semantics/statements/statement_support.h"
#include "semantics/variable_declaration.h"
#include "semantics/code_helpers.h"

namespace tarvix {
namespace ardix {

namespace {

constexpr int kBasicToId = 58;


// The parts of a for statement's head and step: an expression list element
// by element, any other node as one statement.
bool AppendStatements(ParseNodeIterator node, COperand* code) {
  // A single statement takes the short path. On failure, parts already moved stay in code, so the
  // caller has to discard it.
  if (node->id != expression_ID || node->children.size() <= 1) {
    COperand* part = TranslateStatementNode(node);
    if (!part) return false;
    MoveAllToList1(code, part);
    delete part;
    return true;
  }
  for (auto it = node->children.begin(); it != node->children.end(); ++it) {
    COperand* part = TranslateStatementNode(it);
    if (!part) return false;
    MoveAllToList1(code, part);
    delete part;
    // Elements and commas alternate: "i = 0, j = 9" is element, comma, element. The loop ends
    // after the last element, before the step that expects a comma.
    if (it + 1 == node->children.end()) break;
    ++it;
    if (!TextStartsWith(*it, ',')) return false;
  }
  return true;
}

}  // namespace

// Layout: start label, condition, body label, body, goto start, exit label. A false condition goes
// to exit and a true one to body.
COperand* TranslateWhile(ParseNodeIterator node, COperand* operand) {
  auto it = node->children.begin();
  auto end = node->children.end();
  if (it == end || it->id != WHILE_ID || it + 1 == end) return Fail(operand);
  const ParseNode& keyword = *it;
  uint32_t start = AllocObjectId();
  uint32_t exit = AllocObjectId();
  uint32_t body = AllocObjectId();
  // Has to be in place before the body is translated, since break and continue look their targets
  // up while they are translated. Here break goes to exit and continue back to the condition at
  // start.
  JumpTargets targets(exit, start);
  if (!operand) operand = NewCodeOperand();
  AppendLabel(operand, start, *node);
  ++it;
  bool condition_failed = false;
  // The count before translation lets the fallback message be left out when the condition has
  // already reported its own error.
  int errors_before = ErrorCount;
  if (!AppendCondition(it, exit, body, operand, &condition_failed)) {
    if (condition_failed)
      ReportInternalErrorUnlessReported(errors_before, *it,
                                        "failed to generate 'while' expression");
    return Fail(operand);
  }
  bool always_false = TakeConstantCondition(operand, keyword) == ConstantCondition::kAlwaysFalse;
  AppendLabel(operand, body, *it);
  // The back jump and the exit label take their source position from the node after the body, else
  // from the body, and from the condition when the body is a lone ';'.
  const ParseNode* position = &*it;
  ++it;
  if (it == end) return Fail(operand);
  if (!IsToken(it, ';')) {
    COperand* code = TranslateStatementNode(it);
    if (!code) {
      ReportError(*it, "Error in the body of 'while' expression");
      return Fail(operand);
    }
    if (always_false)
      ReportWarning(*it, "'while' body was optimised out", 2);
    else
      MoveAllToList1(operand, code);
    delete code;
    position = &*it;
    if (it + 1 != end) position = &*(it + 1);
  }
  // For "while (0) { x = 1; }" both the body and this jump are left out, but the labels are still
  // placed.
  if (!always_false) AppendGoto(operand, start, *position);
  AppendLabel(operand, exit, *position);
  return operand;
}

// Layout: top label, body, condition label, condition, on_true label, goto top, exit label. The
// body comes before the test, so it is kept even when the condition is known to be false.
COperand* TranslateDoWhile(ParseNodeIterator node, COperand* operand) {
  auto it = node->children.begin();
  auto end = node->children.end();
  if (it == end || it->id != DO_ID) return Fail(operand);
  uint32_t top = AllocObjectId();
  uint32_t exit = AllocObjectId();
  uint32_t on_true = AllocObjectId();
  uint32_t condition_label = AllocObjectId();
  // continue goes to the condition and not to top, because the test must still decide whether
  // another round runs.
  JumpTargets targets(exit, condition_label);
  if (!operand) operand = NewCodeOperand();
  AppendLabel(operand, top, *node);
  ++it;
  if (it == end) return Fail(operand);
  if (!IsToken(it, ';') && it->id != WHILE_ID) {
    COperand* code = TranslateStatementNode(it);
    if (!code) {
      ReportError(*it, "Error in the body of 'do/while' expression");
      return Fail(operand);
    }
    MoveAllToList1(operand, code);
    delete code;
  }
  // Steps over the body or its lone ';'. With no body node at all the iterator is on 'while'
  // already and must stay there.
  if (it->id != WHILE_ID) ++it;
  if (it == end || it->id != WHILE_ID || it + 1 == end) return Fail(operand);
  const ParseNode& keyword = *it;
  ++it;
  AppendLabel(operand, condition_label, *it);
  bool condition_failed = false;
  int errors_before = ErrorCount;
  if (!AppendCondition(it, exit, on_true, operand, &condition_failed)) {
    ReportInternalErrorUnlessReported(errors_before, *it,
                                      "failed to generate 'do...while' expression");
    return Fail(operand);
  }
  bool always_false = TakeConstantCondition(operand, keyword) == ConstantCondition::kAlwaysFalse;
  AppendLabel(operand, on_true, *it);
  // "do x = 2; while (0);" runs its body once, so only the back jump is dropped.
  if (!always_false) AppendGoto(operand, top, *it);
  AppendLabel(operand, exit, *it);
  return operand;
}

// Layout: initialisation, condition label, condition, body label, body, step label, step, goto
// condition label, exit label. continue targets the step label, so the step still runs before the
// next test.
COperand* TranslateFor(ParseNodeIterator node, COperand* operand) {
  auto it = node->children.begin();
  auto end = node->children.end();
  if (it == end || it->id != FOR_ID || it + 1 == end) return Fail(operand);
  uint32_t condition_label = AllocObjectId();
  uint32_t exit = AllocObjectId();
  uint32_t body = AllocObjectId();
  uint32_t step_label = AllocObjectId();
  JumpTargets targets(exit, step_label);
  if (!operand) operand = NewCodeOperand();
  ++it;

  // Initialisation; a declaration holds its own ';'.
  if (it->id == declaration_ID || it->id == static_declaration_ID) {
    COperand* declared =
        TranslateVariableDeclaration(it, it + 1, nullptr, CurrentScope(), nullptr);
    if (!declared) return Fail(operand);
    MoveAllToList1(operand, declared);
    delete declared;
  } else if (!IsToken(it, ';')) {
    int errors_before = ErrorCount;
    if (!AppendStatements(it, operand)) {
      ReportInternalErrorUnlessReported(errors_before, *it, "failed to generate 'for' expression");
      return Fail(operand);
    }
    ++it;
    if (it == end) return Fail(operand);
    if (!IsToken(it, ';') && it->id != kBasicToId) {
      ReportError(*it, "failed to generate 'for' expression");
      return Fail(operand);
    }
  }
  // All three forms of the initialisation meet here on the last node before the condition: the
  // declaration itself, the lone ';' or the separator after an expression. One step therefore
  // reaches the condition.
  ++it;
  if (it == end) return Fail(operand);
  // The condition's node, or the ';' in its place, gives the source position of the loop's labels
  // and of the back jump.
  const ParseNode& position = *it;
  AppendLabel(operand, condition_label, position);

  // Stays false when the condition is absent, so "for (;;)" gets no test and keeps its back jump;
  // only a jump inside the body can leave it.
  bool always_false = false;
  if (!IsToken(it, ';')) {
    bool condition_failed = false;
    int errors_before = ErrorCount;
    if (!AppendCondition(it, exit, body, operand, &condition_failed)) {
      ReportInternalErrorUnlessReported(errors_before, *it, "failed to generate 'for' expression");
      return Fail(operand);
    }
    always_false = TakeConstantCondition(operand, *it) == ConstantCondition::kAlwaysFalse;
    ++it;
    if (it == end) return Fail(operand);
  }
  AppendLabel(operand, body, position);
  if (!IsToken(it, ';')) {
    ReportError(*it, "failed to generate 'for' expression");
    return Fail(operand);
  }
  ++it;
  if (it == end) return Fail(operand);

  // The step stands before the body in the source but runs after it, so its code is collected
  // apart and appended once the body is in place. Until then each failure has to free it as well.
  COperand* step = NewCodeOperand();
  auto fail_with_step = [&]() {
    delete step;
    return Fail(operand);
  };
  if (!IsToken(it, ')')) {
    int errors_before = ErrorCount;
    if (!AppendStatements(it, step)) {
      ReportInternalErrorUnlessReported(errors_before, *it, "failed to generate 'for' expression");
      return fail_with_step();
    }
    ++it;
    if (it == end) return fail_with_step();
  }
  if (!IsToken(it, ')')) {
    ReportError(*it, "failed to generate 'for' expression");
    return fail_with_step();
  }
  ++it;
  if (it == end) return fail_with_step();
  if (!IsToken(it, ';')) {
    // A body that failed has reported where it failed; the loop goes on.
    if (COperand* code = TranslateStatementNode(it)) {
      if (always_false)
        ReportWarning(*it, "'for' body was optimised out", 2);
      else
        MoveAllToList1(operand, code);
      delete code;
    }
  }
  // The labels are placed even for a loop that never runs. In that case the body, the step and the
  // back jump are left out, while the initialisation stays, since it runs before the first test.
  AppendLabel(operand, step_label, position);
  if (!always_false) MoveAllToList1(operand, step);
  delete step;
  if (!always_false) AppendGoto(operand, condition_label, position);
  AppendLabel(operand, exit, position);
  return operand;
}

}  // namespace ardix
}  // namespace tarvix
