// break and continue: leave the scopes up to the nearest open statement
// that gives the target, then jump.
#include "driver/diagnostics.h"
#include "model/global_scope.h"
#include "model/operand.h"
#include "semantics/walk_translators.h"
#include "semantics/statements/statement_support.h"

namespace tarvix {
namespace ardix {

namespace {

// holder stays null when no open statement accepts the jump; the operand passed in is then freed
// here and null is returned, so the caller must not use it again.
COperand* JumpToTarget(ParseNodeIterator node, COperand* operand, bool is_break) {
  CScope* holder = nullptr;
  uint32_t target = is_break ? CurrentScope()->GetBreakTarget(&holder)
                             : CurrentScope()->GetContinueTarget(&holder);
  if (!holder) {
    ReportError(*node, is_break ? "Invalid 'break' operation" : "Invalid 'continue' operation");
    delete operand;
    return nullptr;
  }
  if (!operand) operand = NewCodeOperand();
  const std::string& file = node->start.file;
  // The cleanup of the scopes being left has to precede the goto, as nothing placed after the jump
  // would run. holder tells how far out to go, and a null result means there is no code to add.
  COperand* exit_code = CurrentScope()->GenerateDestructorCalls(nullptr, file.c_str(),
                                                                int(NodeLine(*node)), holder);
  if (exit_code) {
    MoveAllToList1(operand, exit_code);
    delete exit_code;
  }
  AppendGoto(operand, target, *node);
  return operand;
}

}  // namespace

COperand* TranslateBreak(ParseNodeIterator node, COperand* operand) {
  return JumpToTarget(node, operand, true);
}

COperand* TranslateContinue(ParseNodeIterator node, COperand* operand) {
  return JumpToTarget(node, operand, false);
}

}  // namespace ardix
}  // namespace tarvix
