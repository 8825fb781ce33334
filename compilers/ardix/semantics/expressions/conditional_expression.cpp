// c ? a : b as a statement, a condition or a value; a condition known at
// translation time selects its branch without code.
#include "codegen/links/link_records.h"
#include "driver/diagnostics.h"
#include "model/data_type.h"
#include "model/global_scope.h"
#include "model/object_id.h"
#include "model/operand.h"
#include "model/var.h"
#include "semantics/walk_translators.h"
#include "semantics/statements/statement_support.h"
#include "semantics/translate_node.h"
#include "semantics/code_helpers.h"
#include "semantics/expressions/operand_checks.h"

namespace tarvix {
namespace ardix {

namespace {

COperand* TranslateBranch(ParseNodeIterator node, COpResult* result) {
  COperand* branch = TranslateNode(NodeRange{node, node + 1}, result, false);
  if (branch && !result) branch->FlattenCode();
  return branch;
}

// A constant arm of a long-typed ?: takes the value of its own C type, which
// the ?: then widens: asked at the long's width, (c ? l : (unsigned)x << 13)
// kept the bits that leave an unsigned int. Only a value no int could hold
// is asked again: below -32768 or above 65535 it wrapped as an unsigned int
// (an int would have overflowed), while an unsigned char operand's
// arithmetic is C's int however the operands type it.
COperand* TranslateArm(ParseNodeIterator node, COpResult* result) {
  COperand* arm = TranslateBranch(node, result);
  if (!arm || arm->kind != kOperandConst || !result || result->kind != kResultTyped ||
      result->pointer_level != 0 || !result->data_type ||
      result->data_type->GetKind() != kKindScalar || result->data_type->GetBitSize() != 32)
    return arm;
  const int64_t wide = int32_t(arm->GetConstValue());
  if (wide >= -32768 && wide <= 65535) return arm;
  COpResult own;
  own.InitKind(kResultFromOperands);
  own.flag2 = result->flag2;
  COperand* narrow = TranslateBranch(node, &own);
  if (!narrow || narrow->kind != kOperandConst || narrow->pointer_level != 0 ||
      !narrow->data_type || narrow->data_type->GetKind() != kKindScalar ||
      narrow->data_type->GetBitSize() != 16 || narrow->data_type->IsSigned()) {
    delete narrow;
    return arm;
  }
  delete arm;
  narrow->value = narrow->GetConstValue() & 0xFFFF;
  return narrow;
}

// A branch of a condition-valued ?: : a constant becomes the jump it means.
void AppendConditionBranch(COperand* code, COperand* branch, const COpResult& result,
                           const ParseNode& at) {
  if (branch->kind == kOperandConst) {
    AppendGoto(code, branch->GetConstValue() ? result.target2 : result.target1, at);
    return;
  }
  MoveAllToList1(code, branch);
}

// The temporary's type when the operands decide it: the true branch's, or
// the false branch's when that is a wider number, so that a narrow constant
// on one side (c ? 4 : u with an unsigned int u) does not cut the other.
CDataType* WiderBranchType(const COperand* on_true, const COperand* on_false) {
  CDataType* type = on_true->data_type;
  const CDataType* other = on_false->data_type;
  if (!type || !other || on_true->pointer_level != 0 || on_false->pointer_level != 0) return type;
  if (type->IsStructType() || other->IsStructType()) return type;
  return other->GetBitSize() > type->GetBitSize() ? on_false->data_type : type;
}

// The arm's value converted to `type` in a temporary of it; null (the arm
// deleted) when the code fails.
COperand* ThroughTemporary(COperand* arm, CDataType* type, const ParseNode& at) {
  CVar* temp = CurrentScope()->AddTempVar(type, 0);
  COperand* code = GenerateAssignment(arm, NewVarOperand(temp, nullptr, 0), at);
  if (!code) {
    ReportError(at, "failed to generate conditional expression");
    return nullptr;
  }
  temp->assigned = true;
  COperand* value = NewVarOperand(temp, nullptr, 0);
  MoveAllToList1(value, code);
  delete code;
  return value;
}

// A signed arm of a ?: typed wider than the arms' common unsigned type, or
// not typed at all (`wanted` null), takes that type's value first (l = c ?
// ui : -1 stores 65535, not -1): a negative constant is cut to it, another
// arm's value goes through a temporary of it. Null (the arm deleted) when
// the code fails.
COperand* ThroughCommonType(COperand* arm, CDataType* common, const CDataType* wanted,
                            const ParseNode& at) {
  if (!common || common->IsSigned() || !arm->data_type || !arm->data_type->IsSigned() ||
      (arm->kind == kOperandConst && arm->GetConstValue() >= 0))
    return arm;
  if (wanted && (wanted->GetKind() != kKindScalar || wanted->GetBitSize() <= common->GetBitSize()))
    return arm;
  if (arm->kind == kOperandConst) {
    const int bits = common->GetBitSize();
    const uint64_t cut = uint64_t(arm->GetConstValue()) &
                         (bits >= 32 ? 0xFFFFFFFFull : (uint64_t(1) << bits) - 1);
    COperand* constant = NewConstOperand(int32_t(uint32_t(cut)), common, 0);
    constant->value = int64_t(cut);
    constant->written_type = common;
    constant->MoveCodeFrom(arm, common);
    delete arm;
    return constant;
  }
  return ThroughTemporary(arm, common, at);
}

// An enum arm beside an arm that is not of its enum takes part in the ?:
// as C's integer: an enumerator as an int constant (c ? EA : sc is an int,
// as c ? 3 : sc), an enum variable as the integer of its width and sign,
// as does an enumerator beyond an int's range. Two arms of one enum keep
// it.
void EnumArmAsInteger(COperand* arm, const COperand* other) {
  const CDataType* type = arm->data_type;
  if (!type || type->GetKind() != kKindEnum || arm->pointer_level != 0) return;
  const CDataType* other_type = other->data_type;
  if (other_type && other_type->GetKind() == kKindEnum && other->pointer_level == 0 &&
      other_type->GetEnumInfo() == type->GetEnumInfo())
    return;
  CGlobalScope* global = GlobalScope();
  if (!global) return;
  CDataType* integer = global->FindIntegerType(type->GetBitSize(), type->IsSigned(), false);
  if (arm->kind == kOperandConst) {
    const int64_t value = int32_t(arm->GetConstValue());
    CDataType* as_int = value >= -32768 && value <= 32767
                            ? global->FindIntegerType(16, true, false)
                            : integer;
    if (!as_int) return;
    arm->data_type = GetConstantType(value);
    arm->written_type = as_int;
    return;
  }
  if (integer) arm->data_type = integer;
}

}  // namespace

COperand* TranslateConditionalExpr(ParseNodeIterator node, COperand* operand,
                                   COpResult* result) {
  if (!TextStartsWith(*node, '?')) return Fail(operand);
  auto it = node->children.begin();
  auto end = node->children.end();
  if (it == end) return Fail(operand);
  const ParseNode& question = *node;
  // A part that failed with the user's own error has said so.
  const int errors_before = ErrorCount;
  uint32_t on_false = AllocObjectId();
  uint32_t on_true = AllocObjectId();
  uint32_t end_label = AllocObjectId();
  COpResult condition_result;
  condition_result.InitTargets(on_false, on_true);
  COperand* condition = TranslateNode(NodeRange{it, it + 1}, &condition_result, false);
  if (!condition) {
    ReportInternalErrorUnlessReported(errors_before, *it,
                                      "failed to generate conditional expression");
    return Fail(operand);
  }
  const ParseNode& condition_node = *it;
  ++it;
  if (it == end) {
    delete condition;
    return Fail(operand);
  }

  bool always_true = false, always_false = false;
  bool constant_operand = condition->kind == kOperandConst;
  if (!condition->list1.empty() && (condition->list1.back().code == INSTR_ALWAYS_TRUE ||
                                    condition->list1.back().code == INSTR_ALWAYS_FALSE)) {
    always_true = condition->list1.back().code == INSTR_ALWAYS_TRUE;
    always_false = !always_true;
    DropLastInstr(&condition->list1);
  }
  if (constant_operand) {
    always_true = condition->GetConstValue() != 0;
    always_false = !always_true;
  }
  if (always_true) ReportWarning(condition_node, "expression is always true", 2);
  if (always_false) ReportWarning(condition_node, "expression is always false", 2);

  // An arm may settle the type of a result asked of the operands (a
  // shift or a bitwise operation types it), so each arm is asked on a copy
  // of its own: on the one result the first arm's type would type the
  // other arm and the ?: too, and (long)(c ? i >> n : ul) kept 16 bits of
  // the unsigned long.
  const bool from_operands = result && result->kind == kResultFromOperands;
  COpResult true_asked, false_asked;
  if (from_operands) true_asked = false_asked = *result;
  COpResult* true_result = from_operands ? &true_asked : result;
  COpResult* false_result = from_operands ? &false_asked : result;
  ParseNodeIterator true_node = it;
  COperand* on_true_branch = TranslateArm(it, true_result);
  if (!on_true_branch) {
    ReportInternalErrorUnlessReported(errors_before, *it,
                                      "failed to generate conditional expression");
    delete condition;
    return Fail(operand);
  }
  ++it;
  if (it != end) ++it;  // the ':'
  if (it == end) {
    delete condition;
    delete on_true_branch;
    return Fail(operand);
  }
  ParseNodeIterator false_node = it;
  COperand* on_false_branch = TranslateArm(it, false_result);
  if (!on_false_branch) {
    ReportInternalErrorUnlessReported(errors_before, *it,
                                      "failed to generate conditional expression");
    delete condition;
    delete on_true_branch;
    return Fail(operand);
  }
  if (!operand) operand = NewCodeOperand();
  if (!result || !result->data_type || result->kind != kResultTyped ||
      result->data_type->GetKind() != kKindEnum) {
    EnumArmAsInteger(on_true_branch, on_false_branch);
    EnumArmAsInteger(on_false_branch, on_true_branch);
  }

  if (constant_operand) {
    COperand* selected = always_true ? on_true_branch : on_false_branch;
    COperand* dropped = always_true ? on_false_branch : on_true_branch;
    delete condition;
    // The selected arm still takes the arms' common type.
    CDataType* common = selected->pointer_level == 0 && dropped->pointer_level == 0
                            ? CommonIntegerType(selected, dropped)
                            : nullptr;
    // Typed by its operands, the ?: holds its value in the type both arms
    // would meet in, as when the condition is not known: (1 ? ui : 0L) - 3
    // is a long.
    CDataType* value_type =
        common && from_operands
            ? ConditionalValueType(on_true_branch, on_false_branch,
                                   WiderBranchType(on_true_branch, on_false_branch))
            : nullptr;
    delete dropped;
    if (common && result && (from_operands ||
                             (result->kind == kResultTyped && result->pointer_level == 0))) {
      const CDataType* wanted = from_operands ? nullptr : result->data_type;
      selected = ThroughCommonType(selected, common, wanted, always_true ? *true_node : *false_node);
      if (!selected) return Fail(operand);
    }
    const bool converts = value_type && value_type->GetKind() == kKindScalar &&
                          selected->pointer_level == 0 && selected->data_type &&
                          (value_type->GetBitSize() != selected->data_type->GetBitSize() ||
                           value_type->IsSigned() != selected->data_type->IsSigned());
    if (converts && selected->kind != kOperandConst) {
      selected = ThroughTemporary(selected, value_type, always_true ? *true_node : *false_node);
      if (!selected) return Fail(operand);
    }
    // Asked for a value of a type, the ?: gives one: a kept arm of another
    // width (a step, a narrower object) is converted, not read at the
    // asked width from its own place.
    const CDataType* asked = result && !from_operands && result->kind == kResultTyped &&
                                     result->pointer_level == 0
                                 ? result->data_type
                                 : nullptr;
    if (asked && asked->GetKind() == kKindScalar && selected->kind != kOperandConst &&
        selected->pointer_level == 0 && selected->data_type &&
        selected->data_type->GetKind() == kKindScalar &&
        selected->data_type->GetBitSize() != asked->GetBitSize()) {
      selected = ThroughTemporary(selected, result->data_type, always_true ? *true_node : *false_node);
      if (!selected) return Fail(operand);
    }
    if (selected->kind == kOperandConst) {
      int64_t value = int32_t(selected->GetConstValue());
      if (result && result->kind == kResultCondition) {
        delete selected;
        if (!value) AppendGoto(operand, result->target1, question);
        return operand;
      }
      CDataType* type = converts                        ? value_type
                        : result && result->data_type ? result->data_type
                                                      : GetConstantType(value);
      delete selected;
      COperand* constant = NewConstOperand(int32_t(value), type, 0);
      constant->value = value;
      constant->MoveCodeFrom(operand, type);
      delete operand;
      return constant;
    }
    CDataType* type = selected->data_type;
    uint16_t level = selected->pointer_level;
    InstrList selected_code;
    selected_code.swap(selected->list1);
    selected->list1.swap(operand->list1);
    selected->list1.insert(selected->list1.end(), selected_code.begin(), selected_code.end());
    selected->data_type = type;
    selected->pointer_level = level;
    delete operand;
    return selected;
  }

  MoveAllToList1(operand, condition);
  delete condition;
  AppendLabel(operand, on_true, *true_node);
  bool jump_over = !always_true && !always_false;

  if (!result || result->kind == kResultCondition) {
    if (!always_false) {
      if (result) AppendConditionBranch(operand, on_true_branch, *result, *true_node);
      else MoveAllToList1(operand, on_true_branch);
    }
    if (jump_over) AppendGoto(operand, end_label, *true_node);
    AppendLabel(operand, on_false, *false_node);
    if (!always_true) {
      if (result) AppendConditionBranch(operand, on_false_branch, *result, *false_node);
      else MoveAllToList1(operand, on_false_branch);
    }
    AppendLabel(operand, end_label, *false_node);
    delete on_true_branch;
    delete on_false_branch;
    return operand;
  }

  if (result->kind != kResultTyped && result->kind != kResultFromOperands) {
    ReportInternalError(question, "failed to generate conditional expression");
    delete on_true_branch;
    delete on_false_branch;
    return Fail(operand);
  }
  CDataType* type = result->kind == kResultTyped ? result->data_type : on_true_branch->data_type;
  uint16_t level =
      result->kind == kResultTyped ? result->pointer_level : on_true_branch->pointer_level;
  if (result->kind == kResultFromOperands) {
    type = WiderBranchType(on_true_branch, on_false_branch);
    if (on_true_branch->pointer_level == 0 && on_false_branch->pointer_level == 0)
      type = ConditionalValueType(on_true_branch, on_false_branch, type);
  }
  CVar* temp = CurrentScope()->AddTempVar(type, level);
  {
    // Both branches must fit the temporary; the check's own errors stay
    // silent (its warnings show), the expression names the fault.
    COperand* slot = NewVarOperand(temp, nullptr, 0);
    slot->access_flag1 = 1;
    bool conversion = false;
    bool fits = CheckOperandTypesAt(*true_node, on_true_branch, slot, "=", &conversion) &&
                CheckOperandTypesAt(*false_node, on_false_branch, slot, "=", &conversion);
    delete slot;
    if (!fits) {
      ReportError(question, "incompatible operands of ?: expression");
      delete on_true_branch;
      delete on_false_branch;
      return Fail(operand);
    }
  }
  if (result->kind == kResultTyped && level == 0 && on_true_branch->pointer_level == 0 &&
      on_false_branch->pointer_level == 0) {
    CDataType* common = CommonIntegerType(on_true_branch, on_false_branch);
    on_true_branch = ThroughCommonType(on_true_branch, common, type, *true_node);
    if (!on_true_branch) {
      delete on_false_branch;
      return Fail(operand);
    }
    on_false_branch = ThroughCommonType(on_false_branch, common, type, *false_node);
    if (!on_false_branch) {
      delete on_true_branch;
      return Fail(operand);
    }
  }
  COperand* true_code =
      GenerateAssignment(on_true_branch, NewVarOperand(temp, nullptr, 0), *true_node);
  if (!true_code) {
    ReportError(*true_node, "failed to generate conditional expression");
    delete on_false_branch;
    return Fail(operand);
  }
  temp->assigned = true;
  if (!always_false) MoveAllToList1(operand, true_code);
  delete true_code;
  if (jump_over) AppendGoto(operand, end_label, *true_node);
  AppendLabel(operand, on_false, *false_node);
  COperand* false_code =
      GenerateAssignment(on_false_branch, NewVarOperand(temp, nullptr, 0), *false_node);
  if (!false_code) {
    ReportError(*false_node, "failed to generate conditional expression");
    return Fail(operand);
  }
  if (!always_true) MoveAllToList1(operand, false_code);
  delete false_code;
  AppendLabel(operand, end_label, *false_node);
  COperand* value = NewVarOperand(temp, nullptr, 0);
  value->list1.swap(operand->list1);
  delete operand;
  return value;
}

}  // namespace ardix
}  // namespace tarvix
