// The links of '^' and '^=' above their selectors: bit variables, a byte
// that can never cancel a constant's high bits, and a constant source that
// touches only the destination bytes it changes.
#include <memory>

#include "codegen/links/link_records.h"
#include "codegen/links/operator_links.h"
#include "codegen/selection_frame.h"
#include "model/object_id.h"

namespace tarvix {
namespace ardix {

namespace {

// W is exclusive-ored with 1 when the right operand's bit is set.
void ToggleWByRightBit(LinkRecords* r) {
  // The label lies just past the exclusive or, so a clear bit jumps over it and leaves W alone. W
  // must already hold the byte to toggle: 6 becomes 7 when the bit is set.
  uint32_t n = AllocObjectId();
  r->Add(INSTR_GOTO_IF_BIT_CLEAR, kSelectRight, 0, n);
  r->AddLiteral(INSTR_VAL_XOR_W_TO_W, 1);
  r->AddLabel(n);
}

// The AND keeps W's value and is there to set Z from it. A nonzero W skips the jump and runs on
// past these records; W at 0 takes the jump to false.
void FalseWhenWIsZero(LinkRecords* r) {
  r->AddLiteral(INSTR_VAL_AND_W_TO_W, 0xFF);
  r->Add(INSTR_SKIP_IF_NOT_Z);
  r->Add(INSTR_GOTO_FALSE);
}

}  // namespace

// '^'

CXorOperation::CXorOperation(COperand* l, COperand* r, COpResult* res, bool order)
    : C2OpOperation(l, r, res, order) {
  TypeBitwiseResult(left, right, result);
}

CXorBitOperation::CXorBitOperation(COperand* l, COperand* r, COpResult* res, bool order)
    : CXorOptimOperation(l, r, res, order) {
  // Moves a lone bit to the right, the side generate handles. order_flag tells whether the right
  // operand's code comes first, so it flips with the swap to keep both operands' code in the same
  // sequence.
  if (IsBitVariable(left) && !IsBitVariable(right)) {
    std::swap(left, right);
    order_flag = !order_flag;
  }
}

COperand* CXorBitOperation::generate(int32_t file_id, uint16_t line) {
  if (!IsBitVariable(right)) {
    if (IsBitVariable(left)) ReportSwapError(file_id, line);
    return CXorOptimOperation::generate(file_id, line);
  }
  if (!result) return nullptr;
  bool condition = result->kind == kResultCondition;
  LinkRecords r;
  if (IsBitVariable(left)) {
    // Two bits give 0 or 1, so the bytes above the lowest are zero.
    if (!condition)
      for (int i = 1; i < ResultBytes(result); ++i) r.Add(INSTR_CLR_MEM, kSelectResult, i);
    // Loads the left bit into W as 0 or 1; two set bits then give 1 ^ 1 = 0.
    uint32_t n1 = AllocObjectId();
    r.Add(INSTR_ZERO_TO_W);
    r.Add(INSTR_GOTO_IF_BIT_CLEAR, kSelectLeft, 0, n1);
    r.AddLiteral(INSTR_NUM_TO_W, 1);
    r.AddLabel(n1);
    ToggleWByRightBit(&r);
    if (condition) FalseWhenWIsZero(&r);
    else r.Add(INSTR_W_TO_MEM, kSelectResult, 0);
    return r.Expand(this, file_id, line);
  }
  if (IsConstant(left)) {
    // The constant's whole value counts: b ^ 6 is 6 or 7.
    int64_t v = ConstAtWidth(left);
    // target1 is the false exit. With v = 1 a set bit makes 1 ^ 1 = 0 and jumps there; with v = 0
    // a clear bit does. Another v, such as 6, stays nonzero whatever the bit is.
    if (condition) {
      if (v != 0 && v != 1) r.Add(INSTR_ALWAYS_TRUE);
      else r.Add(v ? INSTR_GOTO_IF_BIT_SET : INSTR_GOTO_IF_BIT_CLEAR, kSelectRight, 0,
                 result->target1);
      return r.Expand(this, file_id, line);
    }
    r.AddLiteral(INSTR_NUM_TO_W, ConstByte(left, 0));
    ToggleWByRightBit(&r);
    // Stored before the loop reloads W with the higher constant bytes.
    r.Add(INSTR_W_TO_MEM, kSelectResult, 0);
    for (int i = 1; i < ResultBytes(result); ++i) {
      uint32_t b = ConstByte(left, i);
      if (b) {
        r.AddLiteral(INSTR_NUM_TO_W, b);
        r.Add(INSTR_W_TO_MEM, kSelectResult, i);
      } else {
        r.Add(INSTR_CLR_MEM, kSelectResult, i);
      }
    }
    return r.Expand(this, file_id, line);
  }
  int bytes = OperandBytes(left);
  if (condition) {
    // The bit can change only bit 0 of byte 0, so a nonzero higher byte already decides for true.
    // 0x0100 leaves at byte 1; 0x0001 with the bit set reaches the last test with W = 0 and is
    // false.
    for (int i = 1; i < bytes; ++i) {
      r.Add(INSTR_TEST_MEM, kSelectLeft, i);
      r.Add(INSTR_SKIP_IF_Z);
      r.Add(INSTR_GOTO_TRUE);
    }
    r.Add(INSTR_MEM_TO_W, kSelectLeft, 0);
    ToggleWByRightBit(&r);
    FalseWhenWIsZero(&r);
    return r.Expand(this, file_id, line);
  }
  r.Add(INSTR_MEM_TO_W, kSelectLeft, 0);
  ToggleWByRightBit(&r);
  r.Add(INSTR_W_TO_MEM, kSelectResult, 0);
  for (int i = 1; i < ResultBytes(result); ++i) {
    if (i < bytes) {
      r.Add(INSTR_MEM_TO_W, kSelectLeft, i);
      r.Add(INSTR_W_TO_MEM, kSelectResult, i);
    } else {
      // A narrower signed operand brings its sign.
      r.Add(INSTR_CLR_MEM, kSelectResult, i);
      // The byte just cleared drops from 0 to 0xFF when the operand's top byte is negative: 0x80
      // with a clear bit becomes 0xFF80 in two bytes.
      if (left->IsSigned()) {
        r.Add(INSTR_SKIP_IF_NOT_NEG, kSelectLeft, bytes - 1);
        r.Add(INSTR_DEC_MEM, kSelectResult, i);
      }
    }
  }
  return r.Expand(this, file_id, line);
}

COperand* CXorOptimOperation::generate(int32_t file_id, uint16_t line) {
  bool lc = IsConstant(left), rc = IsConstant(right);
  // For an unsigned byte c, c ^ 0x0100 is at least 0x0100 and so true. 0x10000 has bits 8 to 15
  // clear and goes on to the base.
  if (lc != rc && result && result->kind == kResultCondition) {
    const COperand* constant = lc ? left : right;
    const COperand* other = lc ? right : left;
    // An unsigned byte can never cancel bits 8 to 15; a signed one extends
    // its sign into them.
    if (other->GetBitSize() == 8 && !other->IsSigned() &&
        ((ConstAtWidth(constant) >> 8) & 0xFF) != 0) {
      LinkRecords r;
      r.Add(INSTR_ALWAYS_TRUE);
      return r.Expand(this, file_id, line);
    }
  }
  return CXorOperation::generate(file_id, line);
}

// '^=': the left operand is the source, the right one the destination.

CXorassignOperation::CXorassignOperation(COperand* l, COperand* r, COpResult* res, bool order)
    : C2OpOperation(l, r, res, order) {
  SettleCompoundOperands(left, right, result);
}

COperand* CXorassignBitOperation::generate(int32_t file_id, uint16_t line) {
  if (IsBitVariable(right)) {
    // Exclusive or with a bit is the toggle that adding it makes.
    CPlusassignBitOperation sum(left, right, result, order_flag);
    return sum.generate(file_id, line);
  }
  if (IsBitVariable(left)) {
    // t owns the byte made from the bit and must outlive rest.generate, since an operation does
    // not own its operands.
    std::unique_ptr<COperand> t = BitInByte(left, file_id, line);
    if (!t) return nullptr;
    CXorassignOptimOperation rest(t.get(), right, result, order_flag);
    return rest.generate(file_id, line);
  }
  return CXorassignOptimOperation::generate(file_id, line);
}

COperand* CXorassignOptimOperation::generate(int32_t file_id, uint16_t line) {
  if (!IsVarOrCode(right) || !IsConstant(left))
    return CXorassignOperation::generate(file_id, line);
  LinkRecords r;
  for (int i = 0; i < OperandBytes(right); ++i) {
    uint32_t byte = ConstByte(left, i);
    // Exclusive or with 0 changes nothing: x ^= 0x0100 on two bytes adds records for byte 1 only.
    if (!byte) continue;
    r.AddLiteral(INSTR_NUM_TO_W, byte);
    r.Add(INSTR_MEM_XOR_W_TO_MEM, kSelectRight, i);
  }
  return FinishInPlace(&r, this, right, result, file_id, line);
}

}  // namespace ardix
}  // namespace tarvix
