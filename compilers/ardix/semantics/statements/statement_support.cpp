/*
 * Builds statement code as instruction records in list 1 of a COperand. A translated condition or
 * generated operation first arrives in an operand of its own; its records are then moved to the
 * end of the receiving operand and the carrier is freed. Conditions get a false and a true label
 * id, and one decided during translation leaves a special last record that is taken off again.
 * Break and continue targets sit on stacks in a scope while their statement is open.
 */
#include "semantics/statements/statement_support.h"

#include "driver/diagnostics.h"
#include "grammar_cpp/node_ids.h"
#include "model/global_scope.h"
#include "model/operand.h"
#include "semantics/expressions/expression_entry.h"
#include "semantics/translate_node.h"

namespace tarvix {
namespace ardix {

void AppendLabel(COperand* code, uint32_t label_id, const ParseNode& at) {
  code->list1.push_back(MakeInstrAt(INSTR_LABEL, 0, label_id, at));
}

void AppendGoto(COperand* code, uint32_t label_id, const ParseNode& at) {
  code->list1.push_back(MakeInstrAt(INSTR_GOTO, 0, label_id, at));
}

COperand* TranslateStatementNode(ParseNodeIterator node) {
  COperand* operand = TranslateNode(NodeRange{node, node + 1}, nullptr, false);
  if (operand) operand->FlattenCode();
  return operand;
}

namespace {

// Only a unary_expression goes through TranslateCondition; other nodes get the two targets in a
// COpResult handed to TranslateNode.
COperand* TranslateOneCondition(ParseNodeIterator node, uint32_t false_target,
                                uint32_t true_target) {
  if (node->id == unary_expression_ID)
    return TranslateCondition(node, false_target, true_target);
  COpResult condition;
  condition.InitTargets(false_target, true_target);
  return TranslateNode(NodeRange{node, node + 1}, &condition, false);
}

}  // namespace

bool AppendCondition(ParseNodeIterator condition, uint32_t false_target, uint32_t true_target,
                     COperand* code, bool* condition_failed) {
  *condition_failed = false;
  ParseNodeIterator last_element = condition;
  if (condition->id == expression_ID) {
    const auto& elements = condition->children;
    if (elements.empty()) {
      *condition_failed = true;
      return false;
    }
    auto it = elements.begin();
    // Children alternate between elements and commas: for `a, b, x < 1`, a and b are appended as
    // statements and the loop stops at the last child, which is tested below. An element that
    // fails leaves *condition_failed false, and code already moved stays in `code`.
    for (;;) {
      auto next = it + 1;
      if (next == elements.end()) break;
      COperand* element = TranslateStatementNode(it);
      if (!element) return false;
      MoveAllToList1(code, element);
      delete element;
      if (!TextStartsWith(*next, ',') || next + 1 == elements.end()) return false;
      it = next + 1;
    }
    last_element = it;
  }
  COperand* test = TranslateOneCondition(last_element, false_target, true_target);
  if (!test) {
    *condition_failed = true;
    return false;
  }
  MoveAllToList1(code, test);
  delete test;
  return true;
}

ConstantCondition TakeConstantCondition(COperand* code, const ParseNode& warn_at) {
  // Only the last record counts, so this has to run before anything else is appended after the
  // condition.
  if (code->list1.empty()) return ConstantCondition::kUnknown;
  uint32_t last = code->list1.back().code;
  if (last == INSTR_ALWAYS_FALSE) {
    DropLastInstr(&code->list1);
    ReportWarning(warn_at, "expression is always false", 2);
    return ConstantCondition::kAlwaysFalse;
  }
  if (last == INSTR_ALWAYS_TRUE) {
    DropLastInstr(&code->list1);
    ReportWarning(warn_at, "expression is always true", 2);
    return ConstantCondition::kAlwaysTrue;
  }
  return ConstantCondition::kUnknown;
}

JumpTargets::JumpTargets(uint32_t break_target, uint32_t continue_target)
    : scope_(CurrentScope()), has_continue_(continue_target != 0) {
  // scope_ is remembered so that the destructor pops from the scope pushed to, whatever scope is
  // current by then. A continue target of 0 pushes nothing, which leaves any earlier target of
  // that scope on top, as a switch needs.
  scope_->break_targets.push_back(break_target);
  if (has_continue_) scope_->continue_targets.push_back(continue_target);
}

JumpTargets::~JumpTargets() {
  if (!scope_->break_targets.empty()) scope_->break_targets.pop_back();
  if (has_continue_ && !scope_->continue_targets.empty()) scope_->continue_targets.pop_back();
}

}  // namespace ardix
}  // namespace tarvix

#include "codegen/links/operator_links.h"

namespace tarvix {
namespace ardix {

COperand* GenerateInto(COperation* operation, const ParseNode& at) {
  COperand* generated = GenerateOperation(operation, int32_t(NodeFileId(at)), NodeLine(at));
  if (!generated) return nullptr;
  COperand* code = NewCodeOperand();
  MoveAllToList1(code, generated);
  code->data_type = generated->data_type;
  code->pointer_level = generated->pointer_level;
  // The operation may answer with one of its own operands; the caller
  // deletes those.
  bool own_operand = false;
  if (auto* two = dynamic_cast<C2OpOperation*>(operation))
    own_operand = generated == two->left || generated == two->right;
  else if (auto* one = dynamic_cast<C1OpOperation*>(operation))
    own_operand = generated == one->operand;
  if (!own_operand) delete generated;
  return code;
}

COperand* GenerateAssignment(COperand* value, COperand* destination, const ParseNode& at) {
  CAssignOperation assign(value, destination, nullptr, false);
  COperand* code = GenerateInto(&assign, at);
  // The operation may have replaced its operands by converted copies.
  if (assign.left != value) delete assign.left;
  if (assign.right != destination) delete assign.right;
  // Both are freed even when generation failed, so a caller must drop its pointers before checking
  // the result.
  delete value;
  delete destination;
  return code;
}

}  // namespace ardix
}  // namespace tarvix
