/*
 * Turns parse nodes into operands for the places where an expression starts: plain values,
 * compile-time constants, branch conditions and switch values. Each goes through TranslateNode,
 * with a COpResult or the caller's own result saying what form is asked for. Conditions and switch
 * values whose operand still has code in list3 are first stored by EvaluateToTemp, which needs a
 * current scope and leaves it as it was. The step helpers at the end are what put ++ or -- code
 * into an operand's list2 or list3.
 */
#include "semantics/expressions/expression_entry.h"

#include "codegen/links/operator_links.h"
#include "driver/diagnostics.h"
#include "model/global_scope.h"
#include "model/object_id.h"
#include "model/operand.h"
#include "semantics/translate_node.h"

namespace tarvix {
namespace ardix {

namespace {

template <typename Operation>
bool AttachStep(COperand* operand, int placement, const SourcePosition& position) {
  if (placement != 2 && placement != 3) return false;
  // The operand's own code is set aside so that after the operation list1 holds the step alone,
  // which can then be moved as a block.
  InstrList saved1, saved2, saved3;
  saved1.swap(operand->list1);
  saved2.swap(operand->list2);
  saved3.swap(operand->list3);
  Operation operation(operand, nullptr);
  int64_t file = GlobalScope()->GetFileId(position.file.c_str());
  COperand* generated =
      GenerateOperation(&operation, int32_t(file < 0 ? -1 : file), uint16_t(position.line));
  if (!generated) return false;
  // One step per list: a second step for an occupied list is refused, not appended.
  bool free = placement == 2 ? saved2.empty() : saved3.empty();
  if (!free) {
    if (generated != operand) delete generated;
    return false;
  }
  InstrList code;
  code.swap(generated->list1);
  if (generated != operand) delete generated;
  operand->list1.swap(saved1);
  if (placement == 2) {
    operand->list2.swap(code);
    operand->list3.swap(saved3);
  } else {
    operand->list2.swap(saved2);
    operand->list3.swap(code);
  }
  return true;
}

}  // namespace

// Takes ownership of `extra`, which is deleted on failure as well. A constant with no `extra` is
// returned before FlattenCode, so callers can still fold it.
COperand* GenerateExpression(NodeRange range, COperand* extra, COpResult* result, bool flag) {
  if (range.empty()) {
    delete extra;
    return nullptr;
  }
  COperand* operand = TranslateNode(range, result, flag);
  if (!operand) {
    ReportError(*range.first, "failed to generate expression");
    delete extra;
    return nullptr;
  }
  if (operand->kind == kOperandConst && !extra) return operand;
  operand->FlattenCode();
  if (extra) {
    operand->MoveCodeFrom(extra, operand->data_type);
    delete extra;
  }
  return operand;
}

bool EvaluateConstValue(ParseNodeIterator node, int64_t* value) {
  // The old setting is restored, not cleared, so a call made while warnings are already muted
  // leaves them muted.
  bool saved = WarningsMuted;
  WarningsMuted = true;
  COpResult free_result;
  free_result.InitKind(kResultFromOperands);
  COperand* operand = TranslateNode(NodeRange{node, node + 1}, &free_result, false);
  WarningsMuted = saved;
  if (operand && operand->kind == kOperandConst) {
    *value = operand->GetConstValue();
    delete operand;
    return true;
  }
  delete operand;
  int64_t constant = 0;
  if (IsIntConstNode(*node, &constant)) {
    *value = constant;
    return true;
  }
  return false;
}

// Keeps the low 16 bits without a range check: 65537 gives 1 and -1 gives 65535.
bool EvaluateConstExpr(ParseNodeIterator node, uint16_t* value) {
  int64_t whole = 0;
  if (!EvaluateConstValue(node, &whole)) return false;
  *value = uint16_t(whole);
  return true;
}

// On failure `operand` still belongs to the caller; on success the caller deletes it unless it is
// the returned operand.
COperand* EvaluateToTemp(COperand* operand, const ParseNode& node) {
  CVar* temp = CurrentScope()->AddTempVar(operand->data_type, 0);
  COperand* temp_operand = NewVarOperand(temp, nullptr, 0);
  CScope* saved = CurrentScope();
  // The result's temp was added to the outer scope above, so it outlives this nested one, which
  // takes whatever temporaries the assignment adds.
  CScope* nested = new CScope(AllocObjectId(), saved);
  SetCurrentScope(nested);
  CAssignOperation assign(operand, temp_operand, nullptr, false);
  COperand* generated = GenerateOperation(&assign, int32_t(NodeFileId(node)), NodeLine(node));
  if (!generated) {
    ReportInternalError(node, "can't assign operand to temp var");
    saved->MergeScope(nested, true);
    delete nested;
    SetCurrentScope(saved);
    delete temp_operand;
    return nullptr;
  }
  generated->list1.insert(generated->list1.begin(),
                          MakeInstr(INSTR_SCOPE_OPEN, 0, nested->id, 0, kNoFileId, kNoSourceLine));
  generated->list1.push_back(
      MakeInstr(INSTR_SCOPE_CLOSE, 0, nested->id, 0, kNoFileId, kNoSourceLine));
  saved->MergeScope(nested, true);
  delete nested;
  SetCurrentScope(saved);
  for (int list = 1; list <= 3; ++list) temp_operand->MoveCode(generated, list, 1);
  if (generated != temp_operand && generated != operand) delete generated;
  return temp_operand;
}

// A zero value goes to `first_target` (target1), a nonzero one to `second_target`.
COperand* TranslateCondition(ParseNodeIterator node, uint32_t first_target,
                             uint32_t second_target) {
  COpResult probe;
  probe.InitKind(kResultFromOperands);
  probe.flag1 = 1;
  COperand* operand = TranslateNode(NodeRange{node, node + 1}, &probe, false);
  if (!operand) return nullptr;
  // Code in list3, such as a step attached with placement 3, must run whichever way the branch
  // goes, so the value is saved first and the temp compared with 0.
  if (!operand->list3.empty()) {
    COperand* temp = EvaluateToTemp(operand, *node);
    if (temp != operand) delete operand;
    if (!temp) return nullptr;
    COperand* zero = NewConstOperand(0, GetConstantType(0), 0);
    COpResult condition;
    condition.InitKind(kResultCondition);
    condition.target1 = first_target;
    condition.target2 = second_target;
    CNequOperation test(temp, zero, &condition, true);
    COperand* generated = GenerateOperation(&test, int32_t(NodeFileId(*node)), NodeLine(*node));
    delete zero;
    if (generated != temp) delete temp;
    return generated;
  }
  // The probe only served to look at list3; the node is translated again, this time straight into
  // jumps.
  delete operand;
  COpResult condition;
  condition.InitKind(kResultCondition);
  condition.target1 = first_target;
  condition.target2 = second_target;
  condition.flag1 = 1;
  return TranslateNode(NodeRange{node, node + 1}, &condition, false);
}

COperand* TranslateSwitchValue(ParseNodeIterator node) {
  COpResult free_result;
  free_result.InitKind(kResultFromOperands);
  COperand* operand = TranslateNode(NodeRange{node, node + 1}, &free_result, false);
  // Null and operands with an empty list3 pass through unchanged, so a constant can come back as a
  // constant.
  if (!operand || operand->list3.empty()) return operand;
  COperand* temp = EvaluateToTemp(operand, *node);
  if (temp != operand) delete operand;
  return temp;
}

bool AttachIncrement(COperand* operand, int placement, const SourcePosition& position) {
  return AttachStep<CPlusplusBitOperation>(operand, placement, position);
}

bool AttachDecrement(COperand* operand, int placement, const SourcePosition& position) {
  return AttachStep<CMinusminusBitOperation>(operand, placement, position);
}

}  // namespace ardix
}  // namespace tarvix
