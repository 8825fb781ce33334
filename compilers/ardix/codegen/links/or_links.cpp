// The links of '|' and '|=' above their selectors: bit variables, a
// constant that decides a condition, a 32-bit operand ORed byte by byte, a
// constant source that sets single bits, and the clean-up of an OR with a
// literal 0.
#include <memory>

#include "codegen/links/link_records.h"
#include "codegen/links/operator_links.h"
#include "codegen/selection_frame.h"
#include "model/object_id.h"

namespace tarvix {
namespace ardix {

namespace {

// Result byte `i` takes byte `i` of `x` (selector `sel`), or its sign
// beyond its width.
void CopyByte(LinkRecords* r, const COperand* x, uint32_t sel, int i) {
  int bytes = OperandBytes(x);
  if (IsConstant(x)) {
    uint32_t b = ConstByte(x, i);
    if (b) {
      r->AddLiteral(INSTR_NUM_TO_W, b);
      r->Add(INSTR_W_TO_MEM, kSelectResult, i);
    } else {
      r->Add(INSTR_CLR_MEM, kSelectResult, i);
    }
    return;
  }
  if (i < bytes) {
    r->Add(INSTR_MEM_TO_W, sel, i);
    r->Add(INSTR_W_TO_MEM, kSelectResult, i);
    return;
  }
  r->Add(INSTR_CLR_MEM, kSelectResult, i);
  if (x->IsSigned()) {
    r->Add(INSTR_SKIP_IF_NOT_NEG, sel, bytes - 1);
    r->Add(INSTR_DEC_MEM, kSelectResult, i);
  }
}

}  // namespace

// '|'

COrOperation::COrOperation(COperand* l, COperand* r, COpResult* res, bool order)
    : C2OpOperation(l, r, res, order) {
  TypeBitwiseResult(left, right, result);
}

COperand* COrOperation::PrepareResult(COperand* out, int32_t, uint16_t) {
  if (!out) return out;
  // A literal 0 ORed with a byte is that byte loaded alone.
  InstrList& list = out->list1;
  for (size_t p = 0; p + 2 < list.size(); ++p) {
    const SInstr& load = list[p];
    if (load.code != INSTR_NUM_TO_W || load.kind != kRecordConstant || LiteralByte(load) != 0)
      continue;
    uint32_t after = list[p + 2].code;
    if (list[p + 1].code != INSTR_VAL_OR_W_TO_W ||
        (after != INSTR_W_TO_MEM && after != INSTR_VAL_OR_W_TO_W))
      continue;
    SInstr replaced = list[p + 1];
    replaced.code = replaced.kind == kRecordConstant ? INSTR_NUM_TO_W : INSTR_MEM_TO_W;
    list[p] = replaced;
    list.erase(list.begin() + long(p) + 1);
  }
  return out;
}

COrBitOperation::COrBitOperation(COperand* l, COperand* r, COpResult* res, bool order)
    : COrOptimOperation(l, r, res, order) {
  if (IsBitVariable(left) && !IsBitVariable(right)) {
    std::swap(left, right);
    order_flag = !order_flag;
  }
}

COperand* COrBitOperation::generate(int32_t file_id, uint16_t line) {
  if (!IsBitVariable(right)) {
    if (IsBitVariable(left)) ReportSwapError(file_id, line);
    return COrOptimOperation::generate(file_id, line);
  }
  if (!result) return nullptr;
  bool condition = result->kind == kResultCondition;
  LinkRecords r;
  if (IsBitVariable(left)) {
    if (condition) {
      r.Add(INSTR_GOTO_IF_BIT_SET, kSelectLeft, 0, result->target2);
      r.Add(INSTR_GOTO_IF_BIT_CLEAR, kSelectRight, 0, result->target1);
    } else {
      for (int i = 0; i < ResultBytes(result); ++i) r.Add(INSTR_CLR_MEM, kSelectResult, i);
      for (uint32_t sel : {uint32_t(kSelectLeft), uint32_t(kSelectRight)}) {
        uint32_t n = AllocObjectId();
        r.Add(INSTR_GOTO_IF_BIT_CLEAR, sel, 0, n);
        r.Add(INSTR_SET_BIT, kSelectResult, 0, 0);
        r.AddLabel(n);
      }
    }
    return r.Expand(this, file_id, line);
  }
  int bytes = OperandBytes(left);
  if (condition) {
    if (IsConstant(left)) {
      if (ConstAtWidth(left) != 0) r.Add(INSTR_ALWAYS_TRUE);
      else r.Add(INSTR_GOTO_IF_BIT_CLEAR, kSelectRight, 0, result->target1);
      return r.Expand(this, file_id, line);
    }
    int width = left->GetBitSize();
    if (width == 8 || width == 16) {
      for (int i = 0; i < bytes; ++i) {
        r.Add(INSTR_TEST_MEM, kSelectLeft, i);
        r.Add(INSTR_SKIP_IF_Z);
        r.Add(INSTR_GOTO_TRUE);
      }
    } else if (width > 16) {
      r.Add(INSTR_MEM_TO_W, kSelectLeft, 0);
      for (int i = 1; i < bytes; ++i) r.Add(INSTR_VAL_OR_W_TO_W, kSelectLeft, i);
      r.Add(INSTR_FF_AND_W_TO_W);
      r.Add(INSTR_SKIP_IF_Z);
      r.Add(INSTR_GOTO_TRUE);
    }
    r.Add(INSTR_GOTO_IF_BIT_CLEAR, kSelectRight, 0, result->target1);
    return r.Expand(this, file_id, line);
  }
  for (int i = 0; i < ResultBytes(result); ++i) CopyByte(&r, left, kSelectLeft, i);
  uint32_t n = AllocObjectId();
  r.Add(INSTR_GOTO_IF_BIT_CLEAR, kSelectRight, 0, n);
  r.Add(INSTR_SET_BIT, kSelectResult, 0, 0);
  r.AddLabel(n);
  return r.Expand(this, file_id, line);
}

COperand* COrOptimOperation::generate(int32_t file_id, uint16_t line) {
  bool lc = IsConstant(left), rc = IsConstant(right);
  if (!lc && !rc && result && result->kind == kResultTyped &&
      (left->GetBitSize() == 32 || right->GetBitSize() == 32)) {
    // Byte by byte, without widening the narrower operand; its sign
    // reaches the bytes beyond its width.
    bool left_wide = left->GetBitSize() == 32;
    uint32_t wide = left_wide ? kSelectLeft : kSelectRight;
    uint32_t narrow = left_wide ? kSelectRight : kSelectLeft;
    const COperand* n = left_wide ? right : left;
    int n_bytes = OperandBytes(n);
    LinkRecords r;
    for (int i = 0; i < ResultBytes(result); ++i) {
      r.Add(INSTR_MEM_TO_W, wide, i);
      if (i < n_bytes) {
        r.Add(INSTR_VAL_OR_W_TO_W, narrow, i);
      } else if (n->IsSigned()) {
        r.Add(INSTR_SKIP_IF_NOT_NEG, narrow, n_bytes - 1);
        r.AddLiteral(INSTR_NUM_TO_W, 0xFF);
      }
      r.Add(INSTR_W_TO_MEM, kSelectResult, i);
    }
    return r.Expand(this, file_id, line);
  }
  if (result && result->kind == kResultCondition &&
      ((lc && ConstAtWidth(left) != 0) || (rc && ConstAtWidth(right) != 0))) {
    LinkRecords r;
    r.Add(INSTR_ALWAYS_TRUE);
    return r.Expand(this, file_id, line);
  }
  return COrOperation::generate(file_id, line);
}

// '|=': the left operand is the source, the right one the destination.

COrassignOperation::COrassignOperation(COperand* l, COperand* r, COpResult* res, bool order)
    : C2OpOperation(l, r, res, order) {
  SettleCompoundOperands(left, right, result);
}

COperand* COrassignOperation::PrepareResult(COperand* out, int32_t, uint16_t) {
  if (!out) return out;
  // ORing a literal 0 into a byte changes nothing, and the load after it
  // sets W anew.
  InstrList& list = out->list1;
  for (size_t p = 0; p + 2 < list.size(); ++p) {
    const SInstr& load = list[p];
    if (load.code != INSTR_NUM_TO_W || load.kind != kRecordConstant || LiteralByte(load) != 0)
      continue;
    uint32_t after = list[p + 2].code;
    if (list[p + 1].code != INSTR_MEM_OR_W_TO_MEM ||
        (after != INSTR_MEM_TO_W && after != INSTR_NUM_TO_W))
      continue;
    list.erase(list.begin() + long(p), list.begin() + long(p) + 2);
  }
  return out;
}

COperand* COrassignBitOperation::generate(int32_t file_id, uint16_t line) {
  bool s_bit = IsBitVariable(left), d_bit = IsBitVariable(right);
  if (d_bit) {
    LinkRecords r;
    bool condition = result && result->kind == kResultCondition;
    bool value = result && !condition;
    if (value)
      for (int i = 0; i < ResultBytes(result); ++i) r.Add(INSTR_CLR_MEM, kSelectResult, i);
    if (IsConstant(left) && (ConstAtWidth(left) & 1)) {
      r.Add(INSTR_SET_BIT, kSelectRight);
      if (condition) r.Add(INSTR_GOTO_IF_BIT_CLEAR, kSelectRight, 0, result->target1);
      if (value) r.Add(INSTR_INC_MEM, kSelectResult, 0);
      return r.Expand(this, file_id, line);
    }
    if (!IsConstant(left)) {
      // The lowest bit of the source decides.
      uint32_t n = AllocObjectId();
      r.Add(INSTR_GOTO_IF_BIT_CLEAR, kSelectLeft, 0, n);
      r.Add(INSTR_SET_BIT, kSelectRight);
      r.AddLabel(n);
    } else if (!result) {
      r.Add(INSTR_NONE);
    }
    if (condition) {
      r.Add(INSTR_GOTO_IF_BIT_CLEAR, kSelectRight, 0, result->target1);
    } else if (value) {
      uint32_t n2 = AllocObjectId();
      r.Add(INSTR_GOTO_IF_BIT_CLEAR, kSelectRight, 0, n2);
      r.Add(INSTR_INC_MEM, kSelectResult, 0);
      r.AddLabel(n2);
    }
    return r.Expand(this, file_id, line);
  }
  if (s_bit) {
    std::unique_ptr<COperand> t = BitInByte(left, file_id, line);
    if (!t) return nullptr;
    COrassignOptimOperation rest(t.get(), right, result, order_flag);
    return rest.generate(file_id, line);
  }
  return COrassignOptimOperation::generate(file_id, line);
}

COperand* COrassignOptimOperation::generate(int32_t file_id, uint16_t line) {
  if (!IsVarOrCode(right) || !IsConstant(left))
    return COrassignOperation::generate(file_id, line);
  LinkRecords r;
  for (int i = 0; i < OperandBytes(right); ++i) {
    uint32_t byte = ConstByte(left, i);
    if (!byte) continue;
    if ((byte & (byte - 1)) == 0) {
      int bit = 0;
      while (!((byte >> bit) & 1)) ++bit;
      r.Add(INSTR_SET_BIT, kSelectRight, i, uint32_t(bit));
    } else {
      r.AddLiteral(INSTR_NUM_TO_W, byte);
      r.Add(INSTR_MEM_OR_W_TO_MEM, kSelectRight, i);
    }
  }
  return FinishInPlace(&r, this, right, result, file_id, line);
}

}  // namespace ardix
}  // namespace tarvix
