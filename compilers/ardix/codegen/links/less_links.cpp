// The links of '<' and '<=' above their selectors: comparisons that the
// operand types decide, a signed operand against 0, and two bit variables.
// In slot terms '<' holds when the right operand is less than the left one.
#include "codegen/links/link_records.h"
#include "codegen/links/operator_links.h"
#include "codegen/selection_frame.h"
#include "model/object_id.h"
#include "model/scope.h"

namespace tarvix {
namespace ardix {

namespace {

void ByteResult(COpResult* result) {
  if (!result || result->kind != kResultFromOperands) return;
  result->kind = kResultTyped;
  result->data_type = GetUnsignedCharType();
  result->pointer_level = 0;
}

// Code that is always true or always false; null without a result.
COperand* Decided(C2OpOperation* op, bool holds, int32_t file_id, uint16_t line) {
  if (!op->result) return nullptr;
  LinkRecords r;
  if (op->result->kind == kResultCondition) {
    r.Add(holds ? INSTR_ALWAYS_TRUE : INSTR_ALWAYS_FALSE);
  } else {
    for (int i = 0; i < ResultBytes(op->result); ++i) {
      r.Add(INSTR_CLR_MEM, kSelectResult, i);
      if (i == 0 && holds) r.Add(INSTR_INC_MEM, kSelectResult, 0);
    }
  }
  return r.Expand(op, file_id, line);
}

// A constant greater than every unsigned value of `other`'s width.
bool Beyond(int64_t value, const COperand* other) {
  int bits = other->GetBitSize();
  if (bits != 8 && bits != 16 && bits != 24 && bits != 32) return false;
  return value > int64_t((uint64_t(1) << bits) - 1);
}

// The decisions both operators share: -1 when the types do not decide.
int DecidedByTypes(const COperand* left, const COperand* right) {
  bool lc = IsConstant(left), rc = IsConstant(right);
  if (lc == rc) return -1;
  if (lc) {
    int64_t v = ConstAtWidth(left);
    if (Beyond(v, right)) return 1;
    if (v < 0 && !right->IsSigned()) return 0;
    return -1;
  }
  int64_t v = ConstAtWidth(right);
  if (v < 0 && !left->IsSigned()) return 1;
  if (Beyond(v, left)) return 0;
  return -1;
}

// Two bit variables: `right < left` or `right <= left`.
COperand* TwoBits(C2OpOperation* op, bool or_equal, int32_t file_id, uint16_t line) {
  COpResult* result = op->result;
  if (!result) return nullptr;
  LinkRecords r;
  if (result->kind == kResultCondition) {
    if (or_equal)
      r.Add(INSTR_GOTO_IF_BIT_CLEAR, kSelectRight, 0, result->target2);
    else
      r.Add(INSTR_GOTO_IF_BIT_SET, kSelectRight, 0, result->target1);
    r.Add(INSTR_GOTO_IF_BIT_CLEAR, kSelectLeft, 0, result->target1);
    return r.Expand(op, file_id, line);
  }
  for (int i = 0; i < ResultBytes(result); ++i) r.Add(INSTR_CLR_MEM, kSelectResult, i);
  uint32_t l1 = AllocObjectId();
  if (or_equal) {
    uint32_t l2 = AllocObjectId();
    r.Add(INSTR_GOTO_IF_BIT_CLEAR, kSelectRight, 0, l1);
    r.Add(INSTR_GOTO_IF_BIT_CLEAR, kSelectLeft, 0, l2);
    r.AddLabel(l1);
    r.Add(INSTR_INC_MEM, kSelectResult, 0);
    r.AddLabel(l2);
  } else {
    r.Add(INSTR_GOTO_IF_BIT_SET, kSelectRight, 0, l1);
    r.Add(INSTR_GOTO_IF_BIT_CLEAR, kSelectLeft, 0, l1);
    r.Add(INSTR_INC_MEM, kSelectResult, 0);
    r.AddLabel(l1);
  }
  return r.Expand(op, file_id, line);
}

}  // namespace

CLessOperation::CLessOperation(COperand* l, COperand* r, COpResult* res, bool order)
    : C2OpOperation(l, r, res, order) {
  ByteResult(result);
}

CLessequOperation::CLessequOperation(COperand* l, COperand* r, COpResult* res, bool order)
    : C2OpOperation(l, r, res, order) {
  ByteResult(result);
}

COperand* CLessOptimOperation::generate(int32_t file_id, uint16_t line) {
  // A signed operand below 0 is its sign bit.
  if (IsConstant(left) && !IsConstant(right) && ConstAtWidth(left) == 0 && right->IsSigned()) {
    if (!result) return nullptr;
    int top = OperandBytes(right) - 1;
    LinkRecords r;
    if (result->kind == kResultCondition) {
      r.Add(INSTR_SKIP_IF_NEG, kSelectRight, top);
      r.Add(INSTR_GOTO_FALSE);
    } else {
      for (int i = 0; i < ResultBytes(result); ++i) r.Add(INSTR_CLR_MEM, kSelectResult, i);
      r.Add(INSTR_SKIP_IF_NOT_NEG, kSelectRight, top);
      r.Add(INSTR_INC_MEM, kSelectResult, 0);
    }
    return r.Expand(this, file_id, line);
  }
  int decided = DecidedByTypes(left, right);
  if (decided >= 0) return Decided(this, decided == 1, file_id, line);
  return CLessOperation::generate(file_id, line);
}

COperand* CLessequOptimOperation::generate(int32_t file_id, uint16_t line) {
  int decided = DecidedByTypes(left, right);
  if (decided >= 0) return Decided(this, decided == 1, file_id, line);
  return CLessequOperation::generate(file_id, line);
}

COperand* CLessBitOperation::generate(int32_t file_id, uint16_t line) {
  if (IsBitVariable(left) && IsBitVariable(right)) return TwoBits(this, false, file_id, line);
  return CLessOptimOperation::generate(file_id, line);
}

COperand* CLessequBitOperation::generate(int32_t file_id, uint16_t line) {
  if (IsBitVariable(left) && IsBitVariable(right)) return TwoBits(this, true, file_id, line);
  return CLessequOptimOperation::generate(file_id, line);
}

}  // namespace ardix
}  // namespace tarvix
