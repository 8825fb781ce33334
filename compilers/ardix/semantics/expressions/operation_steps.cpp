#include "semantics/expressions/operation_steps.h"

#include <string>

#include "codegen/access_path.h"
#include "codegen/links/binary_operation_factory.h"
#include "codegen/links/mul_div_links.h"
#include "codegen/links/operator_links.h"
#include "driver/diagnostics.h"
#include "model/global_scope.h"
#include "model/object_id.h"
#include "model/operand.h"
#include "model/scope.h"
#include "model/var.h"

namespace tarvix {
namespace ardix {

namespace {

// The run-time routine '*', '/', '%' and their assignments call for these
// operands, as the operation's links look it up; its name into `name` ("" when
// they call none). The operands are in the operation's order (left the
// divisor or factor, right the dividend or destination).
CFunction* ArithmeticRoutine(int index, const COperand* left, const COperand* right,
                             const COpResult* result, std::string* name) {
  COpResult own;
  switch (index) {
    case kOpMul: return FindMulRoutine(left, right, result, name);
    case kOpMulassign:
      // The product at the destination's width.
      own.InitFromOperand(right);
      return FindMulRoutine(left, right, &own, name);
    case kOpDiv: return FindDivRoutine(left, right, result, name);
    case kOpRem: return FindRemRoutine(left, right, result, name);
    case kOpDivassign: return FindDivassignRoutine(left, right, result, name);
    case kOpRemassign: return FindRemassignRoutine(left, right, result, name);
  }
  name->clear();
  return nullptr;
}

}  // namespace

COperand* GenerateBinaryAt(int index, COperand* first, COperand* second, COpResult* result,
                           bool order_flag, const ParseNode& node, bool* destination_var_assigned) {
  COperation* operation = CreateBinaryOperation(first, result, second, index, order_flag);
  if (!operation) {
    delete first;
    delete second;
    return nullptr;
  }
  COperand* produced = GenerateOperation(operation, int32_t(NodeFileId(node)), NodeLine(node));
  C2OpOperation* two = static_cast<C2OpOperation*>(operation);
  COperand* left = two->left;
  COperand* right = two->right;
  if (produced && destination_var_assigned && right && right->GetVar()) {
    right->GetVar()->assigned = true;
    *destination_var_assigned = true;
  }
  // The routines come with the run-time library's header, which a unit
  // may lack: the operation then fails without a word of its own.
  std::string routine;
  if (!produced && !ArithmeticRoutine(index, left, right, two->result, &routine) && !routine.empty()) {
    const char* header = BasicGlobalScope() ? "zorbel.bas" : "ardix.h";
    ReportError(node, "failed to find run-time routine '" + routine + "' (declared in " + header + ")");
  }
  delete operation;
  // The operation may have replaced the operands it was given; every
  // distinct one of the four that is not the result goes.
  COperand* seen[4] = {left, right, first, second};
  for (int i = 0; i < 4; ++i) {
    COperand* candidate = seen[i];
    if (!candidate || candidate == produced) continue;
    bool earlier = false;
    for (int j = 0; j < i; ++j) earlier = earlier || seen[j] == candidate;
    if (!earlier) delete candidate;
  }
  return produced;
}

bool CallsAFunction(const COperand* operand) { return CodeMakesCall(*operand); }

bool IsCallResult(const COperand* operand) {
  const CVar* var = operand->GetVar();
  return var && (var->IsReturnValue() || var->GetOriginalName() == "$ret");
}

COperand* CopyThroughTemp(COperand* operand, uint16_t pointer_level, const ParseNode& node,
                          CDataType* type) {
  if (!type) type = operand->data_type;
  CScope* saved = CurrentScope();
  CScope* nested = new CScope(AllocObjectId(), saved);
  SetCurrentScope(nested);
  // The temporary is read after the copy, by the operation it stands in
  // for: it lives in the enclosing scope, whose markers span that read, so
  // that no callee's variables are laid over it in between.
  CVar* temp = saved->AddTempVar(type, pointer_level);
  COperand* temp_operand = temp ? NewVarOperand(temp, type, 0) : nullptr;
  COperand* generated = nullptr;
  if (temp_operand) {
    temp_operand->pointer_level = pointer_level;
    CAssignOperation assign(operand, temp_operand, nullptr, false);
    generated = GenerateOperation(&assign, int32_t(NodeFileId(node)), NodeLine(node));
    if (assign.left != operand && assign.left != generated && assign.left != temp_operand)
      delete assign.left;
  }
  if (operand != generated) delete operand;
  if (!generated) {
    saved->MergeScope(nested, true);
    delete nested;
    SetCurrentScope(saved);
    delete temp_operand;
    return nullptr;
  }
  COperand* copy = NewCodeOperand();
  copy->list1.push_back(MakeInstr(INSTR_SCOPE_OPEN, 0, nested->id, 0, kNoFileId, kNoSourceLine));
  MoveAllToList1(copy, generated);
  copy->list1.push_back(MakeInstr(INSTR_SCOPE_CLOSE, 0, nested->id, 0, kNoFileId, kNoSourceLine));
  if (generated != temp_operand) delete generated;
  saved->MergeScope(nested, true);
  delete nested;
  SetCurrentScope(saved);
  temp_operand->ClearCode(0);
  temp_operand->MoveCode(copy, 1, 1);
  delete copy;
  return temp_operand;
}

bool IsPointerVariableItself(const COperand* operand) {
  const CVar* var = operand->GetVar();
  return var && !HasFsrFlag(operand) && operand->byte_offset == 0 &&
         var->GetDimensionCount() == 0 && var->GetOwnPointerLevel() != 0 &&
         operand->pointer_level == var->GetOwnPointerLevel();
}

void TakeAllocationSizes(CVar* destination, const COperand* value) {
  uint16_t total = value->work_word1;
  uint16_t element = value->work_word2;
  if (total == 0 && IsPointerVariableItself(value)) {
    total = value->GetVar()->work_value1;
    element = value->GetVar()->work_value2;
  }
  destination->work_value1 = total;
  destination->work_value2 = element;
}

COperand* MergeIntoExisting(COperand* existing, COperand* produced) {
  if (!existing) existing = NewCodeOperand();
  if (existing == produced) return existing;
  existing->MoveAllCode(produced);
  existing->MoveCodeFrom(produced);
  existing->boolean_flag = produced->boolean_flag;
  existing->work_word1 = produced->work_word1;
  existing->work_word2 = produced->work_word2;
  delete produced;
  return existing;
}

}  // namespace ardix
}  // namespace tarvix
