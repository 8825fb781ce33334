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

// Throughout these classes left is the source and right the destination that is changed in place.
CAndassignOperation::CAndassignOperation(COperand* l, COperand* r, COpResult* res, bool order)
    : C2OpOperation(l, r, res, order) {
  SettleCompoundOperands(left, right, result);
}

COperand* CAndassignOperation::PrepareResult(COperand* out, int32_t, uint16_t) {
  if (!out) return out;
  // ANDing 0xFF changes nothing, and the load after it sets the flags anew.
  InstrList& list = out->list1;
  // The load that must follow overwrites W, so the 0xFF left there by the dropped pair is not
  // missed either. After the erase that load sits at p.
  for (size_t p = 0; p + 2 < list.size(); ++p) {
    const SInstr& load = list[p];
    if (load.code != INSTR_NUM_TO_W || load.kind != kRecordConstant) continue;
    if (LiteralByte(load) != 0xFF || list[p + 1].code != INSTR_MEM_AND_W_TO_MEM ||
        list[p + 2].code != INSTR_MEM_TO_W)
      continue;
    list.erase(list.begin() + long(p), list.begin() + long(p) + 2);
  }
  return out;
}

COperand* CAndassignOptimOperation::generate(int32_t file_id, uint16_t line) {
  // ANDing with zero is an assignment of zero, and the source and destination keep their sides for
  // it. This comes before the test of the destination's kind, so it also serves destinations the
  // byte loop below does not take.
  if (IsConstant(left) && ConstAtWidth(left) == 0) {
    CAssignOperation assign(left, right, result, order_flag);
    return assign.generate(file_id, line);
  }
  if (!IsVarOrCode(right) || !IsConstant(left))
    return CAndassignOperation::generate(file_id, line);
  int64_t v = ConstAtWidth(left);
  int bytes = OperandBytes(right);
  LinkRecords r;
  // Works byte by byte: 0xFF is skipped, 0 becomes a clear, and other values are loaded and ANDed.
  // For a 16-bit x, x &= 0xF0FF touches only byte 1, and x &= 0x00FF only clears it. The test of i
  // avoids a shift by 64 or more, which is undefined.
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
  return FinishInPlace(&r, this, right, result, file_id, line);
}

// Splits on which side is a bit variable. A bit destination is handled here in full, for no
// result, a condition and a value; a bit source alone is first turned into a byte.
COperand* CAndassignBitOperation::generate(int32_t file_id, uint16_t line) {
  bool s_bit = IsBitVariable(left), d_bit = IsBitVariable(right);
  if (d_bit) {
    LinkRecords r;
    uint32_t l = AllocObjectId();
    bool condition = result && result->kind == kResultCondition;
    if (s_bit) {
      if (!result) {
        // The destination is written only when it is 1 and the source is 0, the one case in which
        // it changes.
        r.Add(INSTR_GOTO_IF_BIT_CLEAR, kSelectRight, 0, l);
        r.Add(INSTR_GOTO_IF_BIT_SET, kSelectLeft, 0, l);
        r.Add(INSTR_CLR_BIT, kSelectRight);
        r.AddLabel(l);
      } else if (condition) {
        // A clear destination is false already, and a set source leaves the destination at 1, so
        // that jump goes to target2, the true label. What remains is 1 & 0: clear the bit and go
        // to false.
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
        // A plain GOTO takes its label as the operand, the conditional jumps as the last argument.
        // It skips the increment at l2, so the result stays 0 after the bit was cleared.
        r.Add(INSTR_GOTO, l);
        r.AddLabel(l2);
        r.Add(INSTR_INC_MEM, kSelectResult, 0);
        r.AddLabel(l);
      }
      return r.Expand(this, file_id, line);
    }
    bool constant = IsConstant(left);
    // Only bit 0 of the constant matters to a bit: d &= 6 clears d, d &= 3 leaves it as it was.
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
        // The destination is updated before it is tested, because the value of the expression is
        // the new bit. An odd constant leaves the bit alone, so the test follows directly.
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
    // The byte t holds the source bit as an ordinary operand, and t has to outlive the generate
    // call that reads it.
    std::unique_ptr<COperand> t = BitInByte(left, file_id, line);
    if (!t) return nullptr;
    CAndassignOptimOperation rest(t.get(), right, result, order_flag);
    return rest.generate(file_id, line);
  }
  return CAndassignOptimOperation::generate(file_id, line);
}

}  // namespace ardix
}  // namespace tarvix
