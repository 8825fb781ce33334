// The least the walker needs from the translators of the expression,
// statement, initialiser and class parts until they land: names and plain
// constants, '=' and the two-operand operators through the operation
// factory, and a scalar initialiser. Every other construct answers null,
// and the walker reports it at its node.
#include "codegen/binary_operation_factory.h"
#include "codegen/operator_links.h"
#include "driver/diagnostics.h"
#include "grammar_cpp/node_ids.h"
#include "model/data_type.h"
#include "model/global_scope.h"
#include "model/operand.h"
#include "semantics/later_parts.h"
#include "semantics/translate_node.h"

namespace tarvix {
namespace ardix {

namespace {

COperand* Refuse(COperand* operand) {
  delete operand;
  return nullptr;
}

// The code gathered before the node runs first.
COperand* Prepend(COperand* before, COperand* produced) {
  if (!before) return produced;
  if (produced && before != produced) {
    for (int list = 3; list >= 1; --list) {
      InstrList* from = before->GetCodeList(list);
      produced->list1.insert(produced->list1.begin(), from->begin(), from->end());
    }
  }
  delete before;
  return produced;
}

COperand* Operand(ParseNodeIterator node, COpResult* result, bool flag) {
  return TranslateNode(NodeRange{node, node + 1}, result, flag);
}

COperand* GenerateTwoOperands(int index, COperand* first, COperand* second, COpResult* result,
                              bool order_flag, const ParseNode& where) {
  COperation* operation = CreateBinaryOperation(first, result, second, index, order_flag);
  COperand* produced = nullptr;
  if (operation) {
    produced = GenerateOperation(operation, int32_t(NodeFileId(where)), NodeLine(where));
    C2OpOperation* two = static_cast<C2OpOperation*>(operation);
    if (two->left != produced && two->left != first) delete two->left;
    if (two->right != produced && two->right != second) delete two->right;
    delete operation;
  }
  if (first != produced) delete first;
  if (second != produced) delete second;
  return produced;
}

}  // namespace

COperand* TranslatePrimaryName(ParseNodeIterator node, COperand* operand, COpResult*, bool) {
  std::string name = TrimmedText(*node);
  int64_t value = 0;
  CDataType* enum_type = nullptr;
  if (CurrentScope()->FindEnumElement(name, nullptr, &value, &enum_type)) {
    delete operand;
    return NewConstOperand(int32_t(value), enum_type, 0);
  }
  CVar* var = CurrentScope()->FindVar(name, nullptr, true, nullptr);
  if (!var) {
    ReportError(*node, "undefined identifier '" + BoundedText(name) + "'");
    return Refuse(operand);
  }
  return Prepend(operand, NewVarOperand(var, nullptr, 0));
}

COperand* TranslateIdentifier(ParseNodeIterator node, COperand* operand, COpResult* result) {
  return TranslatePrimaryName(node, operand, result, false);
}

COperand* TranslatePrimaryExpression(NodeRange children, COperand* operand, COpResult* result,
                                     bool flag, bool) {
  if (children.first + 1 == children.last && children.first->id != function_call_ID &&
      children.first->children.empty())
    return Prepend(operand, TranslateNode(children, result, flag));
  return Refuse(operand);
}

COperand* TranslateBinaryExpression(int index, ParseNodeIterator node, COperand* operand,
                                    COpResult* result, bool, bool swap) {
  if (node->children.size() != 2) return Refuse(operand);
  COperand* left = Operand(node->children.begin(), nullptr, false);
  COperand* right = left ? Operand(node->children.begin() + 1, nullptr, false) : nullptr;
  if (!left || !right) {
    delete left;
    return Refuse(operand);
  }
  if (swap) std::swap(left, right);
  return Prepend(operand, GenerateTwoOperands(index, right, left, result, false, *node));
}

COperand* TranslateAssignment(int index, ParseNodeIterator node, COperand* operand,
                              COpResult* result, bool) {
  if (node->children.size() != 2) return Refuse(operand);
  COperand* destination = Operand(node->children.begin(), nullptr, true);
  if (!destination) return Refuse(operand);
  COpResult wanted(destination->data_type, destination->pointer_level);
  COperand* value = Operand(node->children.begin() + 1, &wanted, false);
  if (!value) {
    delete destination;
    return Refuse(operand);
  }
  if (CVar* var = destination->GetVar()) var->assigned = true;
  return Prepend(operand, GenerateTwoOperands(index, value, destination, result, false, *node));
}

COperand* TranslateUnaryExpression(ParseNodeIterator, COperand* operand, COpResult*, bool) {
  return Refuse(operand);
}
COperand* TranslateCast(ParseNodeIterator, ParseNodeIterator, COperand* operand, COpResult*,
                        bool) {
  return Refuse(operand);
}
COperand* TranslateSizeof(ParseNodeIterator, COperand* operand, COpResult*) {
  return Refuse(operand);
}
COperand* TranslateDelete(ParseNodeIterator, COperand* operand) { return Refuse(operand); }
COperand* TranslateMemberOfThis(ParseNodeIterator, COperand*, COpResult*, bool, bool* handled) {
  *handled = false;  // no method has a class yet
  return nullptr;
}


}  // namespace ardix
}  // namespace tarvix
