// The least the walker needs from the translators of the statement,
// initialiser and class parts, and of the expression forms not translated
// yet, until they land: a scalar initialiser and single-node primary
// expressions. Every other construct answers null, and the walker reports
// it at its node.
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

COperand* TranslateConditionalExpr(ParseNodeIterator, COperand* operand, COpResult*) {
  return Refuse(operand);
}
COperand* TranslateMemberOfThis(ParseNodeIterator, COperand*, COpResult*, bool, bool* handled) {
  *handled = false;  // no method has a class yet
  return nullptr;
}
COperand* TranslateBreak(ParseNodeIterator, COperand* operand) { return Refuse(operand); }
COperand* TranslateContinue(ParseNodeIterator, COperand* operand) { return Refuse(operand); }
COperand* TranslateReturn(ParseNodeIterator, ParseNodeIterator, COperand* operand) {
  return Refuse(operand);
}
COperand* TranslateIf(NodeRange, COperand* operand) { return Refuse(operand); }
COperand* TranslateWhile(ParseNodeIterator, COperand* operand) { return Refuse(operand); }
COperand* TranslateDoWhile(ParseNodeIterator, COperand* operand) { return Refuse(operand); }
COperand* TranslateFor(ParseNodeIterator, COperand* operand) { return Refuse(operand); }
COperand* TranslateSwitch(ParseNodeIterator, COperand* operand) { return Refuse(operand); }

COperand* TranslateStructDefinition(ParseNodeIterator node, COperand* operand, CDataType** type) {
  if (type) *type = nullptr;
  ReportInternalError(*node, "struct, union and class definitions are not translated yet");
  return Refuse(operand);
}

bool ParseTemplateArgType(NodeRange) { return false; }

COperand* InitializeVariable(NodeRange initializer, CVar* var, COperand* code, uint16_t) {
  if (initializer.first == initializer.last || initializer.first + 1 != initializer.last ||
      initializer.first->id == string_literal_ID || TextStartsWith(*initializer.first, '{') ||
      !var->GetDimensions().empty())
    return Refuse(code);
  COpResult wanted(var->GetDataType(), var->GetOwnPointerLevel());
  COperand* value = TranslateNode(initializer, &wanted, false);
  if (!value) return Refuse(code);
  COperand* destination = NewVarOperand(var, nullptr, 0);
  COperand* produced =
      GenerateTwoOperands(0, value, destination, nullptr, false, *initializer.first);
  if (!produced) return Refuse(code);
  MoveAllToList1(code, produced);
  delete produced;
  return code;
}

COperand* ConstructDefault(CVar*, uint16_t, COperand* code, const ParseNode&) { return code; }

COperand* ConstructWithArguments(CVar*, ParseNodeIterator, ParseNodeIterator, COperand* code,
                                 const ParseNode&) {
  return code;
}

}  // namespace ardix
}  // namespace tarvix
