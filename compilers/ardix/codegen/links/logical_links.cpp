// The links of '&&', '||' and the logical exclusive or, and the whole of
// the latter, which has no selector: bit operands and constant operands
// are compiled here; both operands' code always runs first.
#include "codegen/links/link_records.h"
#include "codegen/links/operator_links.h"
#include "codegen/selection_frame.h"
#include "model/global_scope.h"
#include "model/object_id.h"
#include "model/scope.h"

namespace tarvix {
namespace ardix {

namespace {

// An undecided result of a logical operator is an unsigned byte.
void ByteResult(COpResult* result) {
  // A condition or an already typed result keeps its kind. The constructors below can call this
  // without checking for null, because a missing result is simply passed over.
  if (!result || result->kind != kResultFromOperands) return;
  result->kind = kResultTyped;
  CGlobalScope* global = GlobalScope();
  result->data_type = global ? global->FindIntegerType(8, false, false) : nullptr;
  result->pointer_level = 0;
}

// The bit variants call this from their constructors, so their generate methods only handle a lone
// bit on the right. Two bits, or no bit at all, stay as they are. order_flag flips with the slots
// because left and right have changed places.
void SwapLoneBit(C2OpOperation* op) {
  if (IsBitVariable(op->left) && !IsBitVariable(op->right)) {
    std::swap(op->left, op->right);
    op->order_flag = !op->order_flag;
  }
}

bool IsZero(const COperand* constant) { return ConstAtWidth(constant) == 0; }

// Byte 0 is left to the caller, which keeps the 0 or 1 there. A result of one byte adds no record.
void ClearFurther(LinkRecords* r, const COpResult* result) {
  for (int i = 1; i < ResultBytes(result); ++i) r->Add(INSTR_CLR_MEM, kSelectResult, i);
}
void ClearAll(LinkRecords* r, const COpResult* result) {
  for (int i = 0; i < ResultBytes(result); ++i) r->Add(INSTR_CLR_MEM, kSelectResult, i);
}

// W = 1 when the operand is not zero, else 0.
void TruthToW(LinkRecords* r, uint32_t selector, int bytes) {
  // W starts at 0 and each byte that is not zero reloads 1, so 0x1000 gives 1 through its high
  // byte alone. Z afterwards tells only about the last byte tested, since loading a literal does
  // not change it. Callers that branch on W must therefore set Z from W first.
  r->AddLiteral(INSTR_NUM_TO_W, 0);
  for (int i = 0; i < bytes; ++i) {
    r->Add(INSTR_TEST_MEM, selector, i);
    r->Add(INSTR_SKIP_IF_Z);
    r->AddLiteral(INSTR_NUM_TO_W, 1);
  }
}

}  // namespace

CLandBaseOperation::CLandBaseOperation(COperand* l, COperand* r, COpResult* res, bool order)
    : C2OpOperation(l, r, res, order) {
  ByteResult(result);
}
CLorBaseOperation::CLorBaseOperation(COperand* l, COperand* r, COpResult* res, bool order)
    : C2OpOperation(l, r, res, order) {
  ByteResult(result);
}
CLxorOperation::CLxorOperation(COperand* l, COperand* r, COpResult* res, bool order)
    : C2OpOperation(l, r, res, order) {
  ByteResult(result);
}
CLandBitOperation::CLandBitOperation(COperand* l, COperand* r, COpResult* res, bool order)
    : CLandOptimOperation(l, r, res, order) {
  // The base constructors have already run, so the result type is settled before the operands
  // change places.
  SwapLoneBit(this);
}
CLorBitOperation::CLorBitOperation(COperand* l, COperand* r, COpResult* res, bool order)
    : CLorOptimOperation(l, r, res, order) {
  SwapLoneBit(this);
}
CLxorBitOperation::CLxorBitOperation(COperand* l, COperand* r, COpResult* res, bool order)
    : CLxorOptimOperation(l, r, res, order) {
  SwapLoneBit(this);
}

COperand* CLandBitOperation::generate(int32_t file_id, uint16_t line) {
  // For two one-bit values the logical and the bitwise 'and' agree, so the bitwise operation
  // generates the code on the same operands and result.
  if (IsBitVariable(left) && IsBitVariable(right)) {
    CAndOperation bits(left, right, result, order_flag);
    return bits.generate(file_id, line);
  }
  if (IsBitVariable(right)) {
    if (!result) return nullptr;
    LinkRecords r;
    bool constant = IsConstant(left);
    if (result->kind == kResultCondition) {
      uint32_t f = result->target1;
      if (constant) {
        // A zero constant makes the condition false whatever the bit holds. Any other constant
        // leaves the bit to decide, and a clear bit jumps to target1, the false target.
        if (IsZero(left)) r.Add(INSTR_ALWAYS_FALSE);
        else r.Add(INSTR_GOTO_IF_BIT_CLEAR, kSelectRight, 0, f);
        return r.Expand(this, file_id, line);
      }
      // A clear bit settles the condition as false. Past this record the bit is known to be set,
      // and only the left operand's truth remains to be tested.
      r.Add(INSTR_GOTO_IF_BIT_CLEAR, kSelectRight, 0, f);
      int width = left->GetBitSize();
      if (width == 8) {
        r.Add(INSTR_TEST_MEM, kSelectLeft, 0);
      } else if (width == 16) {
        // A low byte that is not zero jumps to true at once; otherwise the high byte decides in
        // the shared ending. With 0x0100 the low byte is 0, the jump is skipped, and the high byte
        // 1 then skips the jump to false.
        r.Add(INSTR_TEST_MEM, kSelectLeft, 0);
        r.Add(INSTR_SKIP_IF_Z);
        r.Add(INSTR_GOTO_TRUE);
        r.Add(INSTR_TEST_MEM, kSelectLeft, 1);
      } else {
        // Other widths gather all bytes in W by OR. The AND with FF keeps W and sets Z from it,
        // which the skip below reads.
        r.Add(INSTR_MEM_TO_W, kSelectLeft, 0);
        for (int i = 1; i < OperandBytes(left); ++i) r.Add(INSTR_VAL_OR_W_TO_W, kSelectLeft, i);
        r.Add(INSTR_FF_AND_W_TO_W);
      }
      r.Add(INSTR_SKIP_IF_NOT_Z);
      r.Add(INSTR_GOTO_FALSE);
      return r.Expand(this, file_id, line);
    }
    ClearAll(&r, result);
    // The result has just been cleared, so a zero constant needs no further records.
    if (constant && IsZero(left)) return r.Expand(this, file_id, line);
    uint32_t n = AllocObjectId();
    r.Add(INSTR_GOTO_IF_BIT_CLEAR, kSelectRight, 0, n);
    if (constant) {
      r.Add(INSTR_INC_MEM, kSelectResult, 0);
    } else {
      // Setting bit 0 can be repeated without harm, where an increment would count the bytes:
      // 0x0101 would give 2 instead of 1.
      for (int i = 0; i < OperandBytes(left); ++i) {
        r.Add(INSTR_TEST_MEM, kSelectLeft, i);
        r.Add(INSTR_SKIP_IF_Z);
        r.Add(INSTR_SET_BIT, kSelectResult, 0, 0);
      }
    }
    r.AddLabel(n);
    return r.Expand(this, file_id, line);
  }
  // The constructor moves a lone bit to the right, so a bit on the left here means the slots no
  // longer hold what it arranged. The error is reported and generation still goes on.
  if (IsBitVariable(left)) ReportSwapError(file_id, line);
  return CLandOptimOperation::generate(file_id, line);
}

COperand* CLandOptimOperation::generate(int32_t file_id, uint16_t line) {
  bool lc = IsConstant(left), rc = IsConstant(right);
  // Past this test exactly one operand is a constant and it is not zero, so the result is the
  // truth of the other operand, selected by x.
  if (lc == rc || IsZero(lc ? left : right)) return CLandBaseOperation::generate(file_id, line);
  if (!result) return nullptr;
  uint32_t x = lc ? kSelectRight : kSelectLeft;
  int bytes = OperandBytes(lc ? right : left);
  LinkRecords r;
  if (result->kind == kResultCondition) {
    for (int i = 0; i < bytes; ++i) {
      // AddSkipIfZero skips just one record, so the jump must follow it directly. Earlier bytes
      // can only prove the condition true; the last one has to decide, so its skip is reversed and
      // guards the jump to false.
      if (i + 1 < bytes) {
        AddSkipIfZero(&r, x, i);
        r.Add(INSTR_GOTO_TRUE);
      } else {
        r.Add(INSTR_TEST_MEM, x, i);
        r.Add(INSTR_SKIP_IF_NOT_Z);
        r.Add(INSTR_GOTO_FALSE);
      }
    }
  } else {
    ClearAll(&r, result);
    for (int i = 0; i < bytes; ++i) {
      AddSkipIfZero(&r, x, i);
      r.Add(INSTR_SET_BIT, kSelectResult, 0, 0);
    }
  }
  return r.Expand(this, file_id, line);
}

COperand* CLorBitOperation::generate(int32_t file_id, uint16_t line) {
  if (IsBitVariable(left) && IsBitVariable(right)) {
    COrBitOperation bits(left, right, result, order_flag);
    return bits.generate(file_id, line);
  }
  if (IsBitVariable(right)) {
    if (!result) return nullptr;
    LinkRecords r;
    bool constant = IsConstant(left);
    int bytes = OperandBytes(left);
    if (result->kind == kResultCondition) {
      if (constant) {
        if (IsZero(left)) r.Add(INSTR_GOTO_IF_BIT_CLEAR, kSelectRight, 0, result->target1);
        else r.Add(INSTR_ALWAYS_TRUE);
        return r.Expand(this, file_id, line);
      }
      // A set bit is enough and jumps to target2, the true target. Otherwise the left bytes
      // decide: any byte but the last jumps to true when not zero, and the last jumps to false
      // when zero.
      r.Add(INSTR_GOTO_IF_BIT_SET, kSelectRight, 0, result->target2);
      for (int i = 0; i < bytes; ++i) {
        r.Add(INSTR_TEST_MEM, kSelectLeft, i);
        bool last = i + 1 == bytes;
        r.Add(last ? INSTR_SKIP_IF_NOT_Z : INSTR_SKIP_IF_Z);
        r.Add(last ? INSTR_GOTO_FALSE : INSTR_GOTO_TRUE);
      }
      return r.Expand(this, file_id, line);
    }
    r.Add(INSTR_CLR_MEM, kSelectResult, 0);
    if (constant && !IsZero(left)) {
      r.Add(INSTR_INC_MEM, kSelectResult, 0);
    } else {
      // The label lies right after the one record the bit guards, so the left bytes are tested on
      // both paths. Bit 0 may be set several times: a set bit and a left operand of 5 still give
      // 1.
      uint32_t n = AllocObjectId();
      r.Add(INSTR_GOTO_IF_BIT_CLEAR, kSelectRight, 0, n);
      if (constant) r.Add(INSTR_INC_MEM, kSelectResult, 0);
      else r.Add(INSTR_SET_BIT, kSelectResult, 0, 0);
      r.AddLabel(n);
      if (!constant) {
        for (int i = 0; i < bytes; ++i) {
          r.Add(INSTR_TEST_MEM, kSelectLeft, i);
          r.Add(INSTR_SKIP_IF_Z);
          r.Add(INSTR_SET_BIT, kSelectResult, 0, 0);
        }
      }
    }
    ClearFurther(&r, result);
    return r.Expand(this, file_id, line);
  }
  if (IsBitVariable(left)) ReportSwapError(file_id, line);
  return CLorOptimOperation::generate(file_id, line);
}

COperand* CLorOptimOperation::generate(int32_t file_id, uint16_t line) {
  bool lc = IsConstant(left), rc = IsConstant(right);
  // A zero constant or two constants go to the base operation. A single constant other than zero
  // makes the result true without reading the other operand.
  if (lc == rc || IsZero(lc ? left : right)) return CLorBaseOperation::generate(file_id, line);
  if (!result) return nullptr;
  LinkRecords r;
  if (result->kind == kResultCondition) {
    r.Add(INSTR_ALWAYS_TRUE);
  } else {
    r.Add(INSTR_CLR_MEM, kSelectResult, 0);
    r.Add(INSTR_INC_MEM, kSelectResult, 0);
    ClearFurther(&r, result);
  }
  return r.Expand(this, file_id, line);
}

COperand* CLxorBitOperation::generate(int32_t file_id, uint16_t line) {
  if (IsBitVariable(left) && IsBitVariable(right)) {
    CXorBitOperation bits(left, right, result, order_flag);
    return bits.generate(file_id, line);
  }
  if (IsBitVariable(right)) {
    if (!result) return nullptr;
    LinkRecords r;
    bool constant = IsConstant(left);
    bool condition = result->kind == kResultCondition;
    if (constant) {
      bool zero = IsZero(left);
      // With a zero constant the result equals the bit, so a clear bit means false; with any other
      // constant it is the inverse, so a set bit means false. For the constant 5 and a set bit,
      // the jump passes the increment and the result stays 0.
      uint32_t test = zero ? INSTR_GOTO_IF_BIT_CLEAR : INSTR_GOTO_IF_BIT_SET;
      if (condition) {
        r.Add(test, kSelectRight, 0, result->target1);
      } else {
        uint32_t n = AllocObjectId();
        r.Add(INSTR_CLR_MEM, kSelectResult, 0);
        r.Add(test, kSelectRight, 0, n);
        r.Add(INSTR_INC_MEM, kSelectResult, 0);
        r.AddLabel(n);
        ClearFurther(&r, result);
      }
      return r.Expand(this, file_id, line);
    }
    uint32_t n = AllocObjectId();
    // W must be exactly 0 or 1 here, because the XOR with 1 inverts it only then. A left operand
    // of 0x20 gives 1, and a set bit turns that into 0.
    TruthToW(&r, kSelectLeft, OperandBytes(left));
    r.Add(INSTR_GOTO_IF_BIT_CLEAR, kSelectRight, 0, n);
    r.AddLiteral(INSTR_VAL_XOR_W_TO_W, 1);
    r.AddLabel(n);
    if (condition) {
      // This point is reached with and without the XOR, so Z is set from W again to be right on
      // both paths.
      r.Add(INSTR_FF_AND_W_TO_W);
      r.Add(INSTR_SKIP_IF_NOT_Z);
      r.Add(INSTR_GOTO_FALSE);
    } else {
      r.Add(INSTR_W_TO_MEM, kSelectResult, 0);
      ClearFurther(&r, result);
    }
    return r.Expand(this, file_id, line);
  }
  if (IsBitVariable(left)) ReportSwapError(file_id, line);
  return CLxorOptimOperation::generate(file_id, line);
}

COperand* CLxorOptimOperation::generate(int32_t file_id, uint16_t line) {
  COperand* constant = IsConstant(right) ? right : IsConstant(left) ? left : nullptr;
  if (!constant) return CLxorOperation::generate(file_id, line);
  if (!result) return nullptr;
  uint32_t x = constant == right ? kSelectLeft : kSelectRight;
  int bytes = OperandBytes(constant == right ? left : right);
  bool zero = IsZero(constant);
  LinkRecords r;
  if (result->kind == kResultCondition) {
    // Against a constant that is not zero, the exclusive or is true only when the other operand is
    // zero, so any byte that is not zero jumps to false.
    if (!zero) {
      for (int i = 0; i < bytes; ++i) {
        r.Add(INSTR_TEST_MEM, x, i);
        r.Add(INSTR_SKIP_IF_Z);
        r.Add(INSTR_GOTO_FALSE);
      }
    } else {
      TruthToW(&r, x, bytes);
      r.Add(INSTR_FF_AND_W_TO_W);
      r.Add(INSTR_SKIP_IF_NOT_Z);
      r.Add(INSTR_GOTO_FALSE);
    }
    return r.Expand(this, file_id, line);
  }
  // Byte 0 starts with the answer for an operand of zero, and each byte that is not zero forces
  // the opposite. With the constant 3 and the operand 0x0200 it starts at 1 and the high byte
  // clears it.
  r.Add(INSTR_CLR_MEM, kSelectResult, 0);
  if (!zero) r.Add(INSTR_INC_MEM, kSelectResult, 0);
  for (int i = 0; i < bytes; ++i) {
    r.Add(INSTR_TEST_MEM, x, i);
    r.Add(INSTR_SKIP_IF_Z);
    r.Add(zero ? INSTR_SET_BIT : INSTR_CLR_BIT, kSelectResult, 0, 0);
  }
  ClearFurther(&r, result);
  return r.Expand(this, file_id, line);
}

COperand* CLxorOperation::generate(int32_t file_id, uint16_t line) {
  if (!result) return nullptr;
  int lbytes = OperandBytes(left), rbytes = OperandBytes(right);
  LinkRecords r;
  if (result->kind == kResultCondition) {
    // The truth of the left operand in W, inverted when the right one is
    // not zero; false when W ends as 0.
    uint32_t differs = AllocObjectId(), end = AllocObjectId();
    TruthToW(&r, kSelectLeft, lbytes);
    for (int i = 0; i < rbytes; ++i) {
      r.Add(INSTR_TEST_MEM, kSelectRight, i);
      r.Add(INSTR_SKIP_IF_Z);
      r.Add(INSTR_GOTO, differs);
    }
    // Z still belongs to the last byte of the right operand, so it is renewed from W, the left
    // operand's truth. That truth is the answer here, as the right operand is zero.
    r.Add(INSTR_FF_AND_W_TO_W);
    r.Add(INSTR_SKIP_IF_NOT_Z);
    r.Add(INSTR_GOTO_FALSE);
    r.Add(INSTR_GOTO, end);
    r.AddLabel(differs);
    // The XOR sets Z itself, so the skip can follow directly. With 4 and 7, W goes from 1 to 0 and
    // the condition is false.
    r.AddLiteral(INSTR_VAL_XOR_W_TO_W, 1);
    r.Add(INSTR_SKIP_IF_NOT_Z);
    r.Add(INSTR_GOTO_FALSE);
    r.AddLabel(end);
    return r.Expand(this, file_id, line);
  }
  // The left truth is kept in the result because TruthToW overwrites W for the right one. XOR then
  // joins the two: 0x0100 and 0 give 1 and 0, hence 1.
  r.Add(INSTR_CLR_MEM, kSelectResult, 0);
  for (int i = 0; i < lbytes; ++i) {
    r.Add(INSTR_TEST_MEM, kSelectLeft, i);
    r.Add(INSTR_SKIP_IF_Z);
    r.Add(INSTR_SET_BIT, kSelectResult, 0, 0);
  }
  TruthToW(&r, kSelectRight, rbytes);
  r.Add(INSTR_MEM_XOR_W_TO_MEM, kSelectResult, 0);
  ClearFurther(&r, result);
  return r.Expand(this, file_id, line);
}

}  // namespace ardix
}  // namespace tarvix
