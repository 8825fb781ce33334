// Assignment expressions: '=' and the ten compound assignments.
#include "driver/diagnostics.h"
#include "codegen/access_path.h"
#include "codegen/links/binary_operation_factory.h"
#include "codegen/links/operator_links.h"
#include "grammar_cpp/node_ids.h"
#include "model/base_type.h"
#include "model/data_type.h"
#include "model/global_scope.h"
#include "model/operand.h"
#include "model/scope.h"
#include "model/var.h"
#include "semantics/code_helpers.h"
#include "semantics/walk_translators.h"
#include "semantics/expressions/member_access.h"
#include "semantics/expressions/operand_checks.h"
#include "semantics/expressions/operation_steps.h"
#include "semantics/translate_node.h"

namespace tarvix {
namespace ardix {

namespace {

CDataType* UnsignedByteType() { return GlobalScope()->FindIntegerType(8, false, false); }

bool TranslateAssignmentOperands(ParseNodeIterator dest_node, ParseNodeIterator value_node,
                                 COperand** destination, COperand** value, bool plain) {
  *destination = TranslateNode(NodeRange{dest_node, dest_node + 1}, nullptr, true);
  if (!*destination || !(*destination)->data_type) {
    delete *destination;
    *destination = nullptr;
    ReportInvalidOperand(*dest_node);
    return false;
  }
  COperand* dest = *destination;
  CBaseType* base = dest->data_type->GetBaseType();
  if (dest->GetBitSize() == 1 && base && base->IsBool() && plain) {
    COpResult free_result;
    free_result.InitKind(kResultFromOperands);
    *value = TranslateNode(NodeRange{value_node, value_node + 1}, &free_result, false);
    if (!*value) {
      delete dest;
      *destination = nullptr;
      ReportInvalidOperand(*value_node);
      return false;
    }
    if (!(*value)->boolean_flag && (*value)->GetBitSize() != 1) {
      COperand* zero = NewConstOperand(0, UnsignedByteType(), 0);
      COpResult byte_result(UnsignedByteType(), 0);
      CNequOperation test(*value, zero, &byte_result, true);
      COperand* generated =
          GenerateOperation(&test, int32_t(NodeFileId(*value_node)), NodeLine(*value_node));
      if (generated != *value) delete *value;
      if (generated != zero) delete zero;
      *value = generated;
      if (!generated) {
        delete dest;
        *destination = nullptr;
        ReportInvalidOperand(*value_node);
        return false;
      }
    }
  } else {
    COpResult wanted;
    wanted.InitFromOperand(dest);
    *value = TranslateNode(NodeRange{value_node, value_node + 1}, &wanted, false);
    if (!*value) {
      delete dest;
      *destination = nullptr;
      ReportInvalidOperand(*value_node);
      return false;
    }
  }
  WarnUninitializedLocal(*value, *value_node);
  WidenBitConstant(value);
  return true;
}

// The member of the method's object that a destination names as `name` or
// `this->name` (reached through "this", so the destination holds no
// variable of its own); null for any other destination.
CVar* MemberOfThisNamedBy(const ParseNode& destination) {
  const ParseNode* name = &destination;
  if (destination.id == primary_expression_ID && destination.children.size() == 3 &&
      TrimmedText(destination.children[0]) == "this" &&
      destination.children[1].id == kArrowSelector)
    name = &destination.children[2];
  if (name->id != identifier_ID || !name->children.empty()) return nullptr;
  bool member = false;
  CVar* var = CurrentScope()->FindVar(TrimmedText(*name), &member, true, nullptr);
  return member ? var : nullptr;
}

// 0: failed; 1: dropped, `existing` is the result; 2: go on.
int PrepareAssignment(ParseNodeIterator node, COperand** existing, COperand** destination,
                      COperand** value) {
  bool plain = TextStartsWith(*node, '=');
  if (node->children.size() < 2) {
    ReportInternalError(*node, "unexpected end of expression");
    delete *existing;
    *existing = nullptr;
    return 0;
  }
  if (!TranslateAssignmentOperands(node->children.begin(), node->children.begin() + 1,
                                   destination, value, plain)) {
    delete *existing;
    *existing = nullptr;
    return 0;
  }
  COperand* dest = *destination;
  COperand* val = *value;
  if (plain) {
    if (IsPointerVariableItself(dest)) {
      TakeAllocationSizes(dest->GetVar(), val);
    } else if (CVar* member = MemberOfThisNamedBy(*node->children.begin())) {
      TakeAllocationSizes(member, val);
    }
  }
  if (plain && dest->GetVar() && val->GetVar() && dest->GetVar()->id == val->GetVar()->id &&
      !(dest->GetVar()->attributes & kVarAttrBit3) && dest->byte_offset == val->byte_offset &&
      !HasFsrFlag(dest) && !HasFsrFlag(val) &&
      IsSameDataType(dest->data_type, dest->pointer_level, val->data_type, val->pointer_level)) {
    ReportWarning(*node, "expression was optimized out", -1);
    delete dest;
    delete val;
    if (!*existing) *existing = NewCodeOperand(0);
    return 1;
  }
  if (!CheckOperandTypesAt(*node, val, dest, OperatorText(*node), nullptr)) {
    delete *existing;
    *existing = nullptr;
    delete dest;
    delete val;
    return 0;
  }
  if (IsRomType(dest->data_type) && dest->pointer_level == 0) {
    // A store into rom is the user's mistake, not the compiler's.
    ReportError(*node,
                "failed to generate assignment expression"
                " (l-value has rom storage type)");
    delete *existing;
    *existing = nullptr;
    delete dest;
    delete val;
    return 0;
  }
  return 2;
}

}  // namespace

COperand* TranslateAssignment(int index, ParseNodeIterator node, COperand* existing,
                              COpResult* result, bool flag) {
  COperand* destination = nullptr;
  COperand* value = nullptr;
  switch (PrepareAssignment(node, &existing, &destination, &value)) {
    case 0:
      return nullptr;
    case 1:
      return existing;
    default:
      break;
  }
  // A destination whose code runs first keeps FSR0 on its bytes through
  // the value's code, which a call may move. A call's result is taken
  // before the destination's calls (a[f()] = g()) can overwrite it.
  bool clash = (HasFsrFlag(destination) && HasFsrFlag(value)) ||
               (OperandUsesFsr0(destination, 0) && OperandUsesFsr0(value, 0)) ||
               (HasFsrFlag(destination) && OperandUsesFsr0(value, 0)) ||
               (HasFsrFlag(value) && OperandUsesFsr0(destination, 0)) ||
               (HasFsrFlag(destination) && CallsAFunction(value) && OrderFlagOf(index, false)) ||
               (IsCallResult(value) && CallsAFunction(destination));
  if (clash) {
    if (!existing) existing = NewCodeOperand();
    const int errors_before = ErrorCount;
    COperand* temp = CopyThroughTemp(value, value->pointer_level, *node);
    if (!temp) {
      ReportInternalErrorUnlessReported(errors_before, *node,
                                        "failed to generate assignment expression");
      delete existing;
      delete destination;
      return nullptr;
    }
    existing->MoveCode(temp, 1, 1);
    value = temp;
  }
  // The value of an assignment is the destination's: a wider one wanted
  // (`x32 = (a[i] -= v)`) is the widening of that value by the reader, not
  // an assignment done at the wider width, which has no destination to
  // write back to when the element is reached through a pointer.
  COpResult own;
  if (result && result->kind == kResultTyped && result->pointer_level == 0 &&
      destination->pointer_level == 0 && destination->GetBitSize() >= 8 &&
      result->GetBitSize() > destination->GetBitSize()) {
    own.InitFromOperand(destination);
    result = &own;
  }
  bool assigned = false;
  const int errors_before = ErrorCount;
  COperand* produced =
      GenerateBinaryAt(index, value, destination, result, false, *node, &assigned);
  if (!produced) {
    ReportInternalErrorUnlessReported(errors_before, *node,
                                      "failed to generate assignment expression");
    delete existing;
    return nullptr;
  }
  existing = MergeIntoExisting(existing, produced);
  SetLvalue(existing, flag);
  return existing;
}

}  // namespace ardix
}  // namespace tarvix
