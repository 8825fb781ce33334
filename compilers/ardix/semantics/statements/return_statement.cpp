// return: the value into the function's "$ret", the exit code of the open
// scopes, then a jump to the exit the function body places.
#include <vector>

#include "driver/diagnostics.h"
#include "grammar_cpp/node_ids.h"
#include "model/data_type.h"
#include "model/function.h"
#include "model/global_scope.h"
#include "model/operand.h"
#include "semantics/code_helpers.h"
#include "semantics/expressions/operand_checks.h"
#include "semantics/walk_translators.h"
#include "semantics/statements/nested_scope.h"
#include "semantics/statements/statement_support.h"
#include "semantics/translate_node.h"

namespace tarvix {
namespace ardix {

namespace {

// Zero bits alone are not enough: void * has a type of size zero but one pointer level, so it
// still returns a value.
bool IsVoidReturn(CDataType* type, uint16_t pointer_level) {
  return type->GetBitSize() == 0 && pointer_level + type->GetOwnPointerLevel() == 0;
}

// Finds a literal that is the value itself or the first child of an expression node; null for
// other values.
const ParseNode* StringLiteralOf(ParseNodeIterator value) {
  if (value->id == string_literal_ID) return &*value;
  if (value->id == expression_ID && !value->children.empty() &&
      value->children.front().id == string_literal_ID)
    return &value->children.front();
  return nullptr;
}

// Null outside a function, or when the function has no "$ret"; both callers then give up.
CVar* ReturnVariable() {
  CFunction* function = CurrentScope()->GetFunction();
  return function ? function->FindVar("$ret", nullptr, false, nullptr) : nullptr;
}

// A rom string returned from a rom pointer function: its constant object's
// handle becomes the value.
bool AppendRomStringValue(const ParseNode& literal, const ParseNode& keyword, COperand* code) {
  std::vector<uint8_t> bytes;
  if (!GetStringLiteralBytes(literal, &bytes)) {
    ReportInternalError(keyword, "can't get string data");
    return false;
  }
  CVar* ret = ReturnVariable();
  if (!ret) return false;
  CConstObj* object = GlobalScope()->AddConstObj(bytes.data(), int(bytes.size()), true);
  if (!object) return false;
  // The first record loads the object's address into W and the second stores W in "$ret", so
  // nothing that changes W may come between them.
  code->list1.push_back(MakeInstrAt(INSTR_ADDR_TO_W, kRecordConstant, object->id, keyword));
  code->list1.push_back(MakeInstrAt(INSTR_W_TO_MEM, kRecordRegister, ret->id, keyword));
  ret->assigned = true;
  return true;
}

// "$ret" = value inside a scope of its own; every path leaves that scope.
bool AppendValue(ParseNodeIterator value, const ParseNode& statement, COperand* code) {
  CDataType* type = CurrentScope()->GetReturnType();
  uint16_t level = CurrentScope()->GetReturnPointerLevel();
  COpResult wanted(type, uint16_t(level - type->GetOwnPointerLevel()));
  ParseNodeIterator first = value;
  ParseNodeIterator last = value + 1;
  // The children of an expression node are handed over as a range; any other node forms a range of
  // one.
  if (value->id == expression_ID) {
    first = value->children.begin();
    last = value->children.end();
  }
  COperand* result = TranslateNode(NodeRange{first, last}, &wanted, false);
  if (!result) {
    ReportError(statement, "error in expression");
    return false;
  }
  CVar* ret = ReturnVariable();
  if (!ret) {
    delete result;
    return false;
  }
  COperand* destination = NewVarOperand(ret, type, 0);
  destination->access_flag1 = 1;
  // Up to and including this check, result and destination are freed here on failure. Once they
  // are passed to GenerateAssignment this function deletes neither, even when that call returns
  // null.
  if (!CheckOperandTypesAt(statement, result, destination, "=", nullptr)) {
    delete result;
    delete destination;
    return false;
  }
  // Whatever the assignment declares goes into this scope, and the destructor merges it into the
  // enclosing one on the early return as well.
  NestedScope nested;
  nested.Enter();
  COperand* assignment = GenerateAssignment(result, destination, statement);
  if (!assignment) return false;
  ret->assigned = true;
  WrapInScopeMarkers(assignment, code);
  return true;
}

}  // namespace

COperand* TranslateReturn(ParseNodeIterator node, ParseNodeIterator next, COperand* operand) {
  // Accepts either a whole return statement node, whose children are then used, or a plain run of
  // nodes from node up to next that starts with the 'return' keyword.
  ParseNodeIterator first = node;
  ParseNodeIterator last = next;
  if (node->id == return_statement_ID) {
    first = node->children.begin();
    last = node->children.end();
  }
  if (first == last || first->id != RETURN_ID) return Fail(operand);
  const ParseNode& statement = *node;
  const ParseNode& keyword = *first;
  CDataType* type = CurrentScope()->GetReturnType();
  CFunction* function = CurrentScope()->GetFunction();
  // Without a return type or a function there is nothing to return from, so the statement is
  // rejected before any code is made.
  if (!type || !function) {
    ReportError(statement, "unexpected 'return' operation");
    return Fail(operand);
  }
  if (!operand) operand = NewCodeOperand();
  uint16_t level = CurrentScope()->GetReturnPointerLevel();
  std::string header = "function '" + BoundedText(function->name) + "' has return type '" +
                       BoundedText(type->GetText(level)) + "'";
  ParseNodeIterator value = first + 1;
  if (value == last) {
    // A missing value is an error only while return_needs_value is set; otherwise the jump is
    // generated and "$ret" is left as it was.
    if (!IsVoidReturn(type, level) && TranslationFlags().return_needs_value) {
      ReportError(statement, header + " and must return a value");
      return Fail(operand);
    }
  } else if (IsVoidReturn(type, level)) {
    // Only a warning: the expression is never translated, so a call in it produces no code, but
    // the return itself still takes place.
    ReportWarning(statement, header + " and can not return any value, expression ignored", -1);
  } else if (const ParseNode* literal = StringLiteralOf(value);
             literal && !(level == 1 && !IsRomType(type))) {
    // A RAM pointer takes the string's address as an assignment to one
    // does (return "mov"; from a const char * function); the value path
    // below gives it.
    bool rom_pointer = IsRomType(type) && level == 1;
    // Literals for a RAM pointer of level 1 never get here. A rom type at level 1 goes on, while a
    // literal returned as a plain int, level 0, is refused.
    if (!rom_pointer) {
      ReportInternalError(statement, "can't convert string to current return type");
      return Fail(operand);
    }
    if (!AppendRomStringValue(*literal, keyword, operand)) return Fail(operand);
  } else if (!AppendValue(value, statement, operand)) {
    return Fail(operand);
  }

  const std::string& file = keyword.start.file;
  // Comes after the value is stored, because the value may still read variables of the scopes
  // being left. The function's parent scope is the bound, so the cleanup covers the open scopes
  // inside it and not just the innermost.
  COperand* exit_code = CurrentScope()->GenerateDestructorCalls(
      nullptr, file.c_str(), int(NodeLine(keyword)), dynamic_cast<CScope*>(function->parent));
  if (exit_code) {
    MoveAllToList1(operand, exit_code);
    delete exit_code;
  }
  uint32_t target = function->exit_label_id;
  bool low = false;
  // An inline body takes precedence over the name test. Otherwise "interrupt_low" uses exit label
  // 1 and "interrupt" exit label 0, and other functions keep their own exit label.
  if (function->inline_body_id)
    target = function->inline_body_id;
  else if (IsInterruptName(function->name, &low))
    target = GlobalScope()->interrupt_exit_labels[low ? 1 : 0];
  AppendGoto(operand, target, keyword);
  return operand;
}

}  // namespace ardix
}  // namespace tarvix
