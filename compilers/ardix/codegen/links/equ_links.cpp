// The links of '==' and '!=' above their selectors: bit operands, the
// constants 0, 1 and 255, and constants outside the other operand's range.
#include <functional>
#include <memory>

#include "codegen/links/link_records.h"
#include "codegen/links/operator_links.h"
#include "codegen/selection_frame.h"
#include "model/data_type.h"
#include "model/global_scope.h"
#include "model/object_id.h"
#include "model/scope.h"

namespace tarvix {
namespace ardix {

namespace {

// The constructor steps both operators share: a constant goes right, an
// undecided result becomes an unsigned byte.
void SwapConstantAndTypeResult(C2OpOperation* op) {
  // The flag is flipped together with the operands, so their code still runs in the order the
  // caller asked for.
  if (op->left && op->left->kind == kOperandConst) {
    std::swap(op->left, op->right);
    op->order_flag = !op->order_flag;
  }
  if (op->result && op->result->kind == kResultFromOperands) {
    op->result->kind = kResultTyped;
    CScope* scope = CurrentScope();
    op->result->data_type = scope ? scope->FindIntegerType(8, false, false) : nullptr;
    op->result->pointer_level = 0;
  }
}

// Any width other than 8 is taken as 16, so callers must pass one of the two. 200 fits an unsigned
// byte but not a signed one, which ends at 127.
bool InRange(int64_t v, int width, bool is_signed) {
  if (width == 8) return is_signed ? v >= -128 && v <= 127 : v >= 0 && v <= 255;
  return is_signed ? v >= -32768 && v <= 32767 : v >= 0 && v <= 65535;
}

void Clears(LinkRecords* r, const COpResult* result) {
  for (int i = 0; i < ResultBytes(result); ++i) r->Add(INSTR_CLR_MEM, kSelectResult, i);
}

// The Optim link of both operators; `base` is the selector it falls back to.
COperand* EquOptim(C2OpOperation* op, bool equal, const std::function<COperand*()>& base,
                   int32_t file_id, uint16_t line) {
  COperand* l = op->left;
  COperand* r = op->right;
  COpResult* result = op->result;
  // Two constants are left to the selector; the shortcuts below need a variable or code operand on
  // the left.
  if (IsConstant(l) && IsConstant(r)) return base();
  // `hold` skips the jump to FALSE when the comparison is true. `unlike` is its opposite, used in
  // value form to skip the increment when the comparison is false.
  const uint32_t hold = equal ? INSTR_SKIP_IF_Z : INSTR_SKIP_IF_NOT_Z;  // skips goto FALSE
  const uint32_t unlike = equal ? INSTR_SKIP_IF_NOT_Z : INSTR_SKIP_IF_Z;
  if (IsVarOrCode(l) && IsConstant(r)) {
    int64_t v = ConstAtWidth(r);
    int width = l->GetBitSize();
    int bytes = OperandBytes(l);
    if (v == 0) {
      if (!result) return nullptr;
      LinkRecords rec;
      if (result->kind == kResultCondition) {
        if (width == 8) {
          rec.Add(INSTR_TEST_MEM, kSelectLeft, 0);
          rec.Add(hold);
          rec.Add(INSTR_GOTO_FALSE);
        } else if (width == 16) {
          // A non-zero low byte settles the matter, so it jumps at once: to FALSE for '==', to
          // TRUE for '!='. Otherwise the high byte decides. For 0x0100 == 0 the low byte passes,
          // then the high byte fails the skip and the jump to FALSE is taken.
          rec.Add(INSTR_TEST_MEM, kSelectLeft, 0);
          rec.Add(INSTR_SKIP_IF_Z);
          rec.Add(equal ? INSTR_GOTO_FALSE : INSTR_GOTO_TRUE);
          rec.Add(INSTR_TEST_MEM, kSelectLeft, 1);
          rec.Add(hold);
          rec.Add(INSTR_GOTO_FALSE);
        } else if (equal || width > 16) {
          // Wider operands are ORed into W, so a single skip decides for all bytes.
          rec.Add(INSTR_MEM_TO_W, kSelectLeft, 0);
          for (int i = 1; i < bytes; ++i) rec.Add(INSTR_VAL_OR_W_TO_W, kSelectLeft, i);
          rec.Add(INSTR_FF_AND_W_TO_W);
          rec.Add(hold);
          rec.Add(INSTR_GOTO_FALSE);
        } else {
          return nullptr;
        }
        return rec.Expand(op, file_id, line);
      }
      Clears(&rec, result);
      if (equal) {
        // The result starts as 1 and each non-zero byte clears its bit 0. With 0x0100 byte 0 is
        // skipped and byte 1 clears the bit, giving 0.
        rec.Add(INSTR_INC_MEM, kSelectResult, 0);
        for (int i = 0; i < bytes; ++i) {
          AddSkipIfZero(&rec, kSelectLeft, i);
          rec.Add(INSTR_CLR_BIT, kSelectResult, 0, 0);
        }
      } else if (width == 32) {
        // For four bytes, one OR and one set replace four pairs of test and set.
        rec.Add(INSTR_MEM_TO_W, kSelectLeft, 0);
        for (int i = 1; i < 4; ++i) rec.Add(INSTR_VAL_OR_W_TO_W, kSelectLeft, i);
        rec.Add(INSTR_FF_AND_W_TO_W);
        rec.Add(INSTR_SKIP_IF_Z);
        rec.Add(INSTR_SET_BIT, kSelectResult, 0, 0);
      } else {
        // More than one byte may be non-zero, so the bit is set and not incremented: setting it
        // twice still gives 1.
        for (int i = 0; i < bytes; ++i) {
          AddSkipIfZero(&rec, kSelectLeft, i);
          rec.Add(INSTR_SET_BIT, kSelectResult, 0, 0);
        }
      }
      return rec.Expand(op, file_id, line);
    }
    // 1 and 255 against a byte: decrement or increment into W and test Z.
    // 255 only for an unsigned byte: a signed one never holds it.
    if (width == 8 && (v == 1 || (v == 255 && !l->IsSigned()))) {
      if (!result) return nullptr;
      // 1 - 1 is 0, and 255 + 1 wraps to 0 in a byte, so Z is set exactly when the operand equals
      // the constant. The sum goes to W and leaves the operand unchanged.
      uint32_t code = v == 1 ? INSTR_DEC_VAL_TO_W : INSTR_INC_VAL_TO_W;
      LinkRecords rec;
      if (result->kind == kResultCondition) {
        rec.Add(code, kSelectLeft, 0);
        rec.Add(hold);
        rec.Add(INSTR_GOTO_FALSE);
      } else {
        // The result is cleared before the test, so that nothing stands between setting Z and the
        // skip that reads it.
        Clears(&rec, result);
        rec.Add(code, kSelectLeft, 0);
        rec.Add(unlike);
        rec.Add(INSTR_INC_MEM, kSelectResult, 0);
      }
      return rec.Expand(op, file_id, line);
    }
  }
  if (result && result->kind == kResultCondition) {
    // x is the operand whose range counts and k the constant. An unsigned byte never equals 300,
    // so '==' is always false there and '!=' always true, with no comparison needed.
    COperand* x = nullptr;
    COperand* k = nullptr;
    if (IsVarOrCode(l) && IsConstant(r)) x = l, k = r;
    else if (IsVarOrCode(r) && IsConstant(l)) x = r, k = l;
    // A 32-bit constant is left to the selector: C compares a negative
    // operand with an unsigned long as its 32-bit pattern, so "out of
    // range" would be wrong there.
    if (x && (x->GetBitSize() == 8 || x->GetBitSize() == 16) && k->GetBitSize() < 32 &&
        !InRange(ConstAtWidth(k), x->GetBitSize(), x->IsSigned())) {
      LinkRecords rec;
      rec.Add(equal ? INSTR_ALWAYS_FALSE : INSTR_ALWAYS_TRUE);
      return rec.Expand(op, file_id, line);
    }
  }
  return base();
}

// The Bit link of both operators.
template <typename Optim>
COperand* EquBit(C2OpOperation* op, bool equal, const std::function<COperand*()>& optim,
                 int32_t file_id, uint16_t line) {
  COperand* l = op->left;
  COperand* r = op->right;
  COpResult* result = op->result;
  bool lb = IsBitVariable(l), rb = IsBitVariable(r);
  if (lb && rb) {
    if (!result) return nullptr;
    LinkRecords rec;
    uint32_t a = AllocObjectId(), b = AllocObjectId();
    bool condition = result->kind == kResultCondition;
    if (!condition) Clears(&rec, result);
    // W counts set bits modulo 2: each set bit flips its lowest bit. Two set bits give 0 ^ 1 ^ 1 =
    // 0, and one set bit gives 1, so W is 0 exactly when the bits are alike.
    rec.Add(INSTR_ZERO_TO_W);
    rec.Add(INSTR_GOTO_IF_BIT_CLEAR, kSelectLeft, 0, a);
    rec.AddLiteral(INSTR_VAL_XOR_W_TO_W, 1);
    rec.AddLabel(a);
    rec.Add(INSTR_GOTO_IF_BIT_CLEAR, kSelectRight, 0, b);
    rec.AddLiteral(INSTR_VAL_XOR_W_TO_W, 1);
    rec.AddLabel(b);
    // Either XOR may have been jumped over, so Z is made afresh from W on the path that all cases
    // share.
    rec.Add(INSTR_FF_AND_W_TO_W);
    if (condition) {
      rec.Add(equal ? INSTR_SKIP_IF_Z : INSTR_SKIP_IF_NOT_Z);
      rec.Add(INSTR_GOTO_FALSE);
    } else {
      rec.Add(equal ? INSTR_SKIP_IF_NOT_Z : INSTR_SKIP_IF_Z);
      rec.Add(INSTR_INC_MEM, kSelectResult, 0);
    }
    return rec.Expand(op, file_id, line);
  }
  if (lb && IsConstant(r)) {
    if (!result) return nullptr;
    // For b == 1 the jump is taken if b is clear, for b == 0 if it is set; '!=' turns both round.
    bool one = ConstAtWidth(r) & 1;
    // Jump away when the bit differs from the constant's lowest bit.
    uint32_t code = (one == equal) ? INSTR_GOTO_IF_BIT_CLEAR : INSTR_GOTO_IF_BIT_SET;
    LinkRecords rec;
    if (result->kind == kResultCondition) {
      // In a condition the jump goes straight to the false target. The value form below uses the
      // same jump to pass over the increment.
      rec.Add(code, kSelectLeft, 0, result->target1);
    } else {
      uint32_t a = AllocObjectId();
      Clears(&rec, result);
      rec.Add(code, kSelectLeft, 0, a);
      rec.Add(INSTR_INC_MEM, kSelectResult, 0);
      rec.AddLabel(a);
    }
    return rec.Expand(op, file_id, line);
  }
  if (lb || rb) {
    // Just one side is a bit and it is not paired with a constant, so the bit is first widened
    // into a temporary unsigned byte holding 0 or 1, and the comparison then runs on bytes.
    COperand* bit = lb ? l : r;
    CScope* scope = CurrentScope();
    CDataType* byte = scope ? scope->FindIntegerType(8, false, false) : nullptr;
    CVar* temp = byte ? scope->AddTempVar(byte, 0) : nullptr;
    std::unique_ptr<COperand> t(temp ? NewVarOperand(temp, byte, 0) : nullptr);
    if (!t) return nullptr;
    CAssignOperation assign(bit, t.get(), nullptr, false);
    std::unique_ptr<COperand> stored(assign.generate(file_id, line));
    if (!stored) return nullptr;
    // The store's code moves onto the temporary operand, so that it comes with that operand into
    // the comparison.
    t->MoveCodeFrom(stored.get());
    // The temporary takes the bit's own side, which keeps the order flag valid. The Optim class is
    // enough, because neither operand is a bit variable any more.
    Optim rest(lb ? t.get() : l, lb ? r : t.get(), result, op->order_flag);
    return rest.generate(file_id, line);
  }
  return optim();
}

}  // namespace

CEquBaseOperation::CEquBaseOperation(COperand* l, COperand* r, COpResult* res, bool order)
    : C2OpOperation(l, r, res, order) {
  // A string keeps its place. (The base types' third flag, which would
  // also keep the order, is clear on every type the model has.)
  if (left && left->kind == kOperandString) return;
  // Not reached with a string on the left, so an undecided result stays undecided in that case.
  SwapConstantAndTypeResult(this);
}

CNequBaseOperation::CNequBaseOperation(COperand* l, COperand* r, COpResult* res, bool order)
    : C2OpOperation(l, r, res, order) {
  SwapConstantAndTypeResult(this);
}

COperand* CEquOptimOperation::generate(int32_t file_id, uint16_t line) {
  // The fallback names the base class explicitly; a plain virtual call to generate would come back
  // to the most-derived link and never end.
  return EquOptim(
      this, true,
      [&] { return CEquBaseOperation::generate(file_id, line); }, file_id, line);
}

COperand* CNequOptimOperation::generate(int32_t file_id, uint16_t line) {
  return EquOptim(
      this, false,
      [&] { return CNequBaseOperation::generate(file_id, line); }, file_id, line);
}

COperand* CEquBitOperation::generate(int32_t file_id, uint16_t line) {
  // The template argument is the class that compares again after a bit has been widened, while the
  // lambda serves operands without bits.
  return EquBit<CEquOptimOperation>(
      this, true, [&] { return CEquOptimOperation::generate(file_id, line); }, file_id, line);
}

COperand* CNequBitOperation::generate(int32_t file_id, uint16_t line) {
  return EquBit<CNequOptimOperation>(
      this, false, [&] { return CNequOptimOperation::generate(file_id, line); }, file_id, line);
}

}  // namespace ardix
}  // namespace tarvix
