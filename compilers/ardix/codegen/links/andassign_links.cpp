// The links of '&=' above its selector: bit variables and a constant
// source, which touches only the destination bytes it changes.
#include <memory>

#include "codegen/links/link_records.h"
#include "codegen/operand_marks.h"
#include "codegen/links/operator_links.h"
#include "codegen/selection_frame.h"
#include "model/data_type.h"
#include "model/global_scope.h"
#include "model/object_id.h"
#include "model/scope.h"

namespace tarvix {
namespace ardix {

CAndassignOperation::CAndassignOperation(COperand* l, COperand* r, COpResult* res, bool order)
    : C2OpOperation(l, r, res, order) {
  if (!left || !right) return;
  SetDestination(right, true);
  int width = right->GetBitSize();
  if (left->GetBitSize() > width && (width == 8 || width == 16 || width == 24 || width == 32)) {
    CScope* scope = CurrentScope();
    if (CDataType* narrow =
            scope ? scope->FindIntegerType(uint16_t(width), left->IsSigned(), false) : nullptr)
      left->data_type = narrow;
  }
  if (result && result->kind == kResultFromOperands) {
    result->kind = kResultTyped;
    result->data_type = right->data_type;
    result->pointer_level = right->pointer_level;
  }
}

COperand* CAndassignOperation::PrepareResult(COperand* out, int32_t, uint16_t) {
  if (!out) return out;
  // ANDing 0xFF changes nothing, and the load after it sets the flags anew.
  InstrList& list = out->list1;
  for (size_t p = 0; p + 2 < list.size(); ++p) {
    const SInstr& load = list[p];
    if (load.code != INSTR_NUM_TO_W || load.kind != kRecordConstant) continue;
    uint32_t byte = load.byte_index < 4 ? (load.operand >> (8 * load.byte_index)) & 0xFF : 0;
    if (byte != 0xFF || list[p + 1].code != INSTR_MEM_AND_W_TO_MEM ||
        list[p + 2].code != INSTR_MEM_TO_W)
      continue;
    list.erase(list.begin() + long(p), list.begin() + long(p) + 2);
  }
  return out;
}

COperand* CAndassignOptimOperation::generate(int32_t file_id, uint16_t line) {
  if (IsConstant(left) && ConstAtWidth(left) == 0) {
    CAssignOperation assign(left, right, result, order_flag);
    return assign.generate(file_id, line);
  }
  if (!IsVarOrCode(right) || !IsConstant(left))
    return CAndassignOperation::generate(file_id, line);
  int64_t v = ConstAtWidth(left);
  int bytes = OperandBytes(right);
  LinkRecords r;
  for (int i = 0; i < bytes; ++i) {
    uint32_t byte = i < 8 ? uint32_t(uint64_t(v) >> (8 * i)) & 0xFF : 0;
    if (byte == 0xFF) continue;
    if (byte) {
      r.Add(INSTR_NUM_TO_W, kSelectLeft, i);
      r.Add(INSTR_MEM_AND_W_TO_MEM, kSelectRight, i);
    } else {
      r.Add(INSTR_CLR_MEM, kSelectRight, i);
    }
  }
  if (!result) {
    if (!r.Count()) return NewCodeOperand();
    return r.Expand(this, file_id, line);
  }
  if (result->kind == kResultCondition) {
    int width = right->GetBitSize();
    bool test = true;
    if (width == 8) {
      r.Add(INSTR_TEST_MEM, kSelectRight, 0);
    } else if (width == 16) {
      r.Add(INSTR_TEST_MEM, kSelectRight, 0);
      r.Add(INSTR_SKIP_IF_Z);
      r.Add(INSTR_GOTO_TRUE);
      r.Add(INSTR_TEST_MEM, kSelectRight, 1);
    } else if (width > 16) {
      r.Add(INSTR_MEM_TO_W, kSelectRight, 0);
      for (int i = 1; i < bytes; ++i) r.Add(INSTR_VAL_OR_W_TO_W, kSelectRight, i);
      r.Add(INSTR_FF_AND_W_TO_W);
    } else {
      test = false;
    }
    if (test) {
      r.Add(INSTR_SKIP_IF_NOT_Z);
      r.Add(INSTR_GOTO_FALSE);
    }
    return r.Expand(this, file_id, line);
  }
  for (int i = 0; i < ResultBytes(result); ++i) {
    if (i < bytes) {
      r.Add(INSTR_MEM_TO_W, kSelectRight, i);
      r.Add(INSTR_W_TO_MEM, kSelectResult, i);
    } else {
      r.Add(INSTR_CLR_MEM, kSelectResult, i);
      if (right->IsSigned()) {
        r.Add(INSTR_SKIP_IF_NOT_NEG, kSelectRight, bytes - 1);
        r.Add(INSTR_DEC_MEM, kSelectResult, i);
      }
    }
  }
  return r.Expand(this, file_id, line);
}

COperand* CAndassignBitOperation::generate(int32_t file_id, uint16_t line) {
  bool s_bit = IsBitVariable(left), d_bit = IsBitVariable(right);
  if (d_bit) {
    LinkRecords r;
    uint32_t l = AllocObjectId();
    bool condition = result && result->kind == kResultCondition;
    if (s_bit) {
      if (!result) {
        r.Add(INSTR_GOTO_IF_BIT_CLEAR, kSelectRight, 0, l);
        r.Add(INSTR_GOTO_IF_BIT_SET, kSelectLeft, 0, l);
        r.Add(INSTR_CLR_BIT, kSelectRight);
        r.AddLabel(l);
      } else if (condition) {
        r.Add(INSTR_GOTO_IF_BIT_CLEAR, kSelectRight, 0, result->target1);
        r.Add(INSTR_GOTO_IF_BIT_SET, kSelectLeft, 0, result->target2);
        r.Add(INSTR_CLR_BIT, kSelectRight);
        r.Add(INSTR_GOTO_FALSE);
      } else {
        uint32_t l2 = AllocObjectId();
        for (int i = 0; i < ResultBytes(result); ++i) r.Add(INSTR_CLR_MEM, kSelectResult, i);
        r.Add(INSTR_GOTO_IF_BIT_CLEAR, kSelectRight, 0, l);
        r.Add(INSTR_GOTO_IF_BIT_SET, kSelectLeft, 0, l2);
        r.Add(INSTR_CLR_BIT, kSelectRight);
        r.Add(INSTR_GOTO, l);
        r.AddLabel(l2);
        r.Add(INSTR_INC_MEM, kSelectResult, 0);
        r.AddLabel(l);
      }
      return r.Expand(this, file_id, line);
    }
    bool constant = IsConstant(left);
    bool odd = constant && (ConstAtWidth(left) & 1);
    if (!result) {
      if (constant) {
        r.Add(odd ? INSTR_NONE : INSTR_CLR_BIT, odd ? kSelectNone : kSelectRight);
      } else {
        r.Add(INSTR_GOTO_IF_BIT_SET, kSelectLeft, 0, l);
        r.Add(INSTR_CLR_BIT, kSelectRight);
        r.AddLabel(l);
      }
    } else if (condition) {
      if (constant && odd) {
        r.Add(INSTR_GOTO_IF_BIT_CLEAR, kSelectRight, 0, result->target1);
      } else if (constant) {
        // The bit is cleared and the condition is decided false.
        r.Add(INSTR_CLR_BIT, kSelectRight);
        r.Add(INSTR_ALWAYS_FALSE);
      } else {
        r.Add(INSTR_GOTO_IF_BIT_CLEAR, kSelectRight, 0, result->target1);
        r.Add(INSTR_GOTO_IF_BIT_SET, kSelectLeft, 0, result->target2);
        r.Add(INSTR_CLR_BIT, kSelectRight);
        r.Add(INSTR_GOTO_FALSE);
      }
    } else {
      for (int i = 0; i < ResultBytes(result); ++i) r.Add(INSTR_CLR_MEM, kSelectResult, i);
      if (constant && !odd) {
        r.Add(INSTR_CLR_BIT, kSelectRight);
      } else {
        if (!constant) {
          uint32_t l0 = AllocObjectId();
          r.Add(INSTR_GOTO_IF_BIT_SET, kSelectLeft, 0, l0);
          r.Add(INSTR_CLR_BIT, kSelectRight);
          r.AddLabel(l0);
        }
        r.Add(INSTR_GOTO_IF_BIT_CLEAR, kSelectRight, 0, l);
        r.Add(INSTR_INC_MEM, kSelectResult, 0);
        r.AddLabel(l);
      }
    }
    return r.Expand(this, file_id, line);
  }
  if (s_bit) {
    CScope* scope = CurrentScope();
    CDataType* byte = scope ? scope->FindIntegerType(8, false, false) : nullptr;
    CVar* temp = byte ? scope->AddTempVar(byte, 0) : nullptr;
    std::unique_ptr<COperand> t(temp ? NewVarOperand(temp, nullptr, 0) : nullptr);
    if (!t) return nullptr;
    CAssignOperation assign(left, t.get(), nullptr, false);
    std::unique_ptr<COperand> stored(assign.generate(file_id, line));
    if (!stored) return nullptr;
    t->MoveCodeFrom(stored.get());
    CAndassignOptimOperation rest(t.get(), right, result, order_flag);
    return rest.generate(file_id, line);
  }
  return CAndassignOptimOperation::generate(file_id, line);
}

}  // namespace ardix
}  // namespace tarvix
