// The links of '&' above its selector: the result type of an undecided
// result, bit variables, two shapes of constant in conditions, and the
// clean-up of an AND with 0xFF after a literal load.
#include <memory>

#include "codegen/links/link_records.h"
#include "codegen/links/operator_links.h"
#include "codegen/selection_frame.h"
#include "model/data_type.h"
#include "model/global_scope.h"
#include "model/model_services.h"
#include "model/object_id.h"
#include "model/scope.h"

namespace tarvix {
namespace ardix {

// Only reports: the caller carries on generating afterwards. Without a global scope the error goes
// out with an empty file name.
void ReportSwapError(int32_t file_id, uint16_t line) {
  CGlobalScope* global = GlobalScope();
  std::string file = global ? global->GetFileName(uint32_t(file_id)) : std::string();
  Reporter().ReportInternalErrorAt(file, line, "error swapping operands");
}

CAndBaseOperation::CAndBaseOperation(COperand* l, COperand* r, COpResult* res, bool order)
    : C2OpOperation(l, r, res, order) {
  TypeBitwiseResult(left, right, result, true);
}

COperand* CAndBaseOperation::PrepareResult(COperand* out, int32_t, uint16_t) {
  if (!out) return out;
  // A literal 0xFF ANDed into W is the AND's other operand loaded alone.
  InstrList& list = out->list1;
  // Looks at three records at a time: load 0xFF, AND y, store becomes load y, store. Writing the
  // bound as p + 2 keeps lists of fewer than three records out of the loop, where size() - 2 would
  // wrap around.
  for (size_t p = 0; p + 2 < list.size(); ++p) {
    const SInstr& load = list[p];
    if (load.code != INSTR_NUM_TO_W || load.kind != kRecordConstant) continue;
    if (LiteralByte(load) != 0xFF || list[p + 1].code != INSTR_VAL_AND_W_TO_W ||
        list[p + 2].code != INSTR_W_TO_MEM)
      continue;
    SInstr replaced = list[p + 1];
    // The AND code takes a literal or a memory operand, told apart by the record's kind, so the
    // load that replaces it is chosen by kind. Operand, byte index and source position stay those
    // of the AND.
    replaced.code = replaced.kind == kRecordConstant ? INSTR_NUM_TO_W : INSTR_MEM_TO_W;
    list[p] = replaced;
    list.erase(list.begin() + long(p) + 1);
  }
  return out;
}

// Shortens conditions with exactly one constant operand; two constants, or none, go straight to
// the base class. The selectors remember which side the constant was on, since the template
// records name operands by side.
COperand* CAndOptimOperation::generate(int32_t file_id, uint16_t line) {
  bool lc = IsConstant(left), rc = IsConstant(right);
  if (lc == rc) return CAndBaseOperation::generate(file_id, line);
  COperand* constant = lc ? left : right;
  COperand* other = lc ? right : left;
  uint32_t c_sel = lc ? kSelectLeft : kSelectRight, x_sel = lc ? kSelectRight : kSelectLeft;
  // The constant counts by the value its type gives it.
  int64_t v = ConstAtWidth(constant);
  bool condition = result && result->kind == kResultCondition;
  bool high = ((v >> 8) & 0xFF) != 0;
  // An unsigned byte has zeros above bit 7, so the constant's upper bits cannot affect the test: x
  // & 0x1234 is tested as x & 0x34. A signed operand is left out because its sign extension may
  // set those bits.
  if (high && condition && other->GetBitSize() == 8 && !other->IsSigned()) {
    CScope* scope = CurrentScope();
    CDataType* byte = scope ? scope->FindIntegerType(8, false, false) : nullptr;
    std::unique_ptr<COperand> low(NewConstOperand(int32_t(v & 0xFF), byte, 0));
    if (!low) return nullptr;
    CAndOptimOperation narrow(lc ? low.get() : left, lc ? right : low.get(), result, true);
    return narrow.generate(file_id, line);
  }
  // With a zero low byte only the high byte can make the result nonzero. For x & 0x1200 the code
  // loads 0x12, ANDs byte 1 of x and jumps to target1, the false label, on zero; true falls
  // through.
  if (high && condition && (v & 0xFF) == 0 && other->GetBitSize() == 16 &&
      constant->GetBitSize() == 16) {
    LinkRecords r;
    r.Add(INSTR_NUM_TO_W, c_sel, 1);
    r.Add(INSTR_VAL_AND_W_TO_W, x_sel, 1);
    r.Add(INSTR_GOTO_IF_Z, kSelectNone, 0, result->target1);
    return r.Expand(this, file_id, line);
  }
  return CAndBaseOperation::generate(file_id, line);
}

CAndBitOperation::CAndBitOperation(COperand* l, COperand* r, COpResult* res, bool order)
    : CAndOptimOperation(l, r, res, order) {
  // generate looks for a bit variable on the right first, so a lone one is moved there, and
  // order_flag is flipped along with the swap.
  if (IsBitVariable(left) && !IsBitVariable(right)) {
    std::swap(left, right);
    order_flag = !order_flag;
  }
}

COperand* CAndBitOperation::generate(int32_t file_id, uint16_t line) {
  if (IsBitVariable(right)) {
    if (!result) return nullptr;
    bool both = IsBitVariable(left);
    bool condition = result->kind == kResultCondition;
    LinkRecords r;
    if (condition) {
      uint32_t f = result->target1;
      if (!both && IsConstant(left)) {
        // A bit is 0 or 1, so only bit 0 of the constant counts: b & 6 is always false, while b &
        // 3 is a test of b alone.
        if (!(ConstAtWidth(left) & 1)) {
          r.Add(INSTR_ALWAYS_FALSE);
          return r.Expand(this, file_id, line);
        }
        r.Add(INSTR_GOTO_IF_BIT_CLEAR, kSelectRight, 0, f);
        return r.Expand(this, file_id, line);
      }
      if (both) {
        r.Add(INSTR_GOTO_IF_BIT_CLEAR, kSelectLeft, 0, f);
        r.Add(INSTR_GOTO_IF_BIT_CLEAR, kSelectRight, 0, f);
      } else {
        r.Add(INSTR_GOTO_IF_BIT_CLEAR, kSelectRight, 0, f);
        r.Add(INSTR_GOTO_IF_BIT_CLEAR, kSelectLeft, 0, f);
      }
      return r.Expand(this, file_id, line);
    }
    // The result starts at 0 and is incremented only when neither test jumps past the increment,
    // so it ends as 0 or 1. An even constant needs nothing beyond the clearing.
    for (int i = 0; i < ResultBytes(result); ++i) r.Add(INSTR_CLR_MEM, kSelectResult, i);
    if (!both && IsConstant(left)) {
      if (ConstAtWidth(left) & 1) {
        uint32_t n = AllocObjectId();
        r.Add(INSTR_GOTO_IF_BIT_CLEAR, kSelectRight, 0, n);
        r.Add(INSTR_INC_MEM, kSelectResult, 0);
        r.AddLabel(n);
      }
      return r.Expand(this, file_id, line);
    }
    uint32_t n = AllocObjectId();
    r.Add(INSTR_GOTO_IF_BIT_CLEAR, kSelectLeft, 0, n);
    r.Add(INSTR_GOTO_IF_BIT_CLEAR, kSelectRight, 0, n);
    r.Add(INSTR_INC_MEM, kSelectResult, 0);
    r.AddLabel(n);
    return r.Expand(this, file_id, line);
  }
  // The constructor leaves a bit variable on the left only when the right is one too, and that
  // case has returned above. Getting here means the operands were changed since.
  if (IsBitVariable(left)) ReportSwapError(file_id, line);
  return CAndOptimOperation::generate(file_id, line);
}

}  // namespace ardix
}  // namespace tarvix
