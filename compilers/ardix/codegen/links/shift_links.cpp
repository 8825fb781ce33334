// The links of '<<', '>>', '<<=' and '>>=' above their selectors: the result
// type a shift decides, bit operands, and shifts by a constant count built
// from byte moves, nibble swaps, rotations and masks instead of a loop.
// What a link does not take goes on to the selector.
#include "codegen/links/shift_links.h"

#include <memory>
#include <string>

#include "codegen/links/link_records.h"
#include "codegen/links/operator_links.h"
#include "codegen/operand_marks.h"
#include "codegen/selection_frame.h"
#include "codegen/optimizer/optimization_level.h"
#include "model/data_type.h"
#include "model/global_scope.h"
#include "model/model_services.h"
#include "model/object_id.h"
#include "model/scope.h"

namespace tarvix {
namespace ardix {

void LoadOperandByte(LinkRecords* r, const COperand* op, uint32_t selector, int byte) {
  r->Add(IsConstant(op) ? INSTR_NUM_TO_W : INSTR_MEM_TO_W, selector, byte);
}

void SignFillByte(LinkRecords* r, uint32_t target, int byte, const COperand* source,
                  uint32_t source_selector) {
  r->Add(INSTR_CLR_MEM, target, byte);
  if (!source->IsSigned()) return;
  if (IsConstant(source)) {
    if (ConstAtWidth(source) < 0) r->Add(INSTR_DEC_MEM, target, byte);
    return;
  }
  r->Add(INSTR_SKIP_IF_NOT_NEG, source_selector, OperandBytes(source) - 1);
  r->Add(INSTR_DEC_MEM, target, byte);
}

void ZeroTestBytes(LinkRecords* r, uint32_t target, int bytes, uint32_t false_target) {
  if (bytes == 1) {
    r->Add(INSTR_TEST_MEM, target, 0);
  } else {
    r->Add(INSTR_MEM_TO_W, target, 0);
    for (int j = 1; j < bytes; ++j) r->Add(INSTR_VAL_OR_W_TO_W, target, j);
  }
  r->Add(INSTR_GOTO_IF_Z, kSelectNone, 0, false_target);
}

void CopyIntoResult(LinkRecords* r, const COperand* source, uint32_t source_selector,
                    int result_bytes) {
  int own = OperandBytes(source);
  for (int i = 0; i < result_bytes; ++i) {
    if (i < own) {
      LoadOperandByte(r, source, source_selector, i);
      r->Add(INSTR_W_TO_MEM, kSelectResult, i);
    } else {
      SignFillByte(r, kSelectResult, i, source, source_selector);
    }
  }
}

CDataType* IntegerTypeOf(int bits, bool is_signed) {
  CScope* scope = CurrentScope();
  if (scope) return scope->FindIntegerType(uint16_t(bits), is_signed, false);
  CGlobalScope* global = GlobalScope();
  return global ? global->FindIntegerType(uint16_t(bits), is_signed, false) : nullptr;
}

namespace {

void ReportBitOperand(int32_t file_id, uint16_t line, const char* op) {
  CGlobalScope* global = GlobalScope();
  std::string file = global ? global->GetFileName(uint32_t(file_id)) : std::string();
  Reporter().ReportErrorAt(file, line,
                           std::string("Unsupported operation for 'bit' operand(s) (") + op + ")");
}

bool BaseSigned(const COperand* op) { return op->data_type && op->data_type->IsSigned(); }
int BaseBits(const COperand* op) { return op->data_type ? op->data_type->GetBitSize() : 0; }

// A shift has the type of its shifted value as C promotes it: a char of
// either sign becomes an int, a wider value keeps its own type (a literal's
// or a cast constant's written one). The count takes no part in it, nor in
// how many bits the result keeps.
CDataType* PromotedType(const COperand* value) {
  if (CArithmeticType(value).bits < 16) return IntegerTypeOf(16, true);
  if (value->kind == kOperandConst && value->written_type) return value->written_type;
  return value->data_type;
}

bool PromotedSigned(const COperand* value) {
  CArithType c = CArithmeticType(value);
  return c.bits < 16 || c.is_signed;
}

// The carry that a right shift of `value` brings into its top bit: its sign
// (a constant's sign is known now, so the carry is set or cleared instead of
// rotating a literal), or 0.
void RightShiftCarry(LinkRecords* r, const COperand* value, uint32_t selector) {
  if (!value->IsSigned()) {
    r->Add(INSTR_CLR_C);
  } else if (IsConstant(value)) {
    r->Add(ConstAtWidth(value) < 0 ? INSTR_SET_C : INSTR_CLR_C);
  } else {
    r->Add(INSTR_LSHIFT_VAL_TO_W, selector, OperandBytes(value) - 1);
  }
}

// A constant count of the opposite sign for the shift the other way; the
// caller owns it. Null when the count cannot be negated.
std::unique_ptr<COperand> NegatedCount(const COperand* count) {
  int64_t n = ConstAtWidth(count);
  if (n >= 0 || n < -0x7FFFFFFFLL) return nullptr;
  int32_t m = int32_t(-n);
  return std::unique_ptr<COperand>(NewConstOperand(m, GetConstantType(m), 0));
}

// A bit count through a byte temporary: the count assigned into it, its
// code carried by the temporary's operand. Null when it cannot be made.
std::unique_ptr<COperand> CountInByte(COperand* count, int32_t file_id, uint16_t line) {
  CScope* scope = CurrentScope();
  CDataType* byte = scope ? scope->FindIntegerType(8, false, false) : nullptr;
  CVar* temp = byte ? scope->AddTempVar(byte, 0) : nullptr;
  std::unique_ptr<COperand> t(temp ? NewVarOperand(temp, nullptr, 0) : nullptr);
  if (!t) return nullptr;
  CAssignOperation assign(count, t.get(), nullptr, false);
  std::unique_ptr<COperand> stored(assign.generate(file_id, line));
  if (!stored) return nullptr;
  t->MoveCodeFrom(stored.get());
  return t;
}

// The records, or, when a shift changes nothing, the operands' code alone.
COperand* ExpandEvenEmpty(const LinkRecords& r, C2OpOperation* op, int32_t file_id,
                          uint16_t line) {
  if (r.Count()) return r.Expand(op, file_id, line);
  SInstr none;
  return op->ExpandTemplate(&none, 0, file_id, line, 0);
}

// A bit destination shifted either way: a count of 0 keeps the bit, any
// other count clears it.
COperand* ShiftBitDestination(C2OpOperation* op, int32_t file_id, uint16_t line) {
  COperand* count = op->left;
  COpResult* result = op->result;
  LinkRecords r;
  int tbytes = result && result->kind == kResultTyped ? ResultBytes(result) : 0;
  if (IsConstant(count)) {
    bool clears = ConstAtWidth(count) != 0;
    if (!result) {
      if (clears) r.Add(INSTR_CLR_BIT, kSelectRight, 0);
    } else if (result->kind == kResultCondition) {
      if (clears) {
        r.Add(INSTR_CLR_BIT, kSelectRight, 0);
        r.Add(INSTR_GOTO_FALSE);
      } else {
        r.Add(INSTR_GOTO_IF_BIT_CLEAR, kSelectRight, 0, result->target1);
      }
    } else {
      for (int i = 0; i < tbytes; ++i) r.Add(INSTR_CLR_MEM, kSelectResult, i);
      if (clears) {
        r.Add(INSTR_CLR_BIT, kSelectRight, 0);
      } else {
        uint32_t clear = AllocObjectId();
        r.Add(INSTR_GOTO_IF_BIT_CLEAR, kSelectRight, 0, clear);
        r.Add(INSTR_INC_MEM, kSelectResult, 0);
        r.AddLabel(clear);
      }
    }
    return ExpandEvenEmpty(r, op, file_id, line);
  }
  if (result && result->kind == kResultTyped)
    for (int i = 0; i < tbytes; ++i) r.Add(INSTR_CLR_MEM, kSelectResult, i);
  uint32_t keep = AllocObjectId();
  if (IsBitVariable(count)) {
    r.Add(INSTR_GOTO_IF_BIT_CLEAR, kSelectLeft, 0, keep);
  } else {
    ZeroTestBytes(&r, kSelectLeft, OperandBytes(count), keep);
  }
  r.Add(INSTR_CLR_BIT, kSelectRight, 0);
  r.AddLabel(keep);
  if (result && result->kind == kResultCondition) {
    r.Add(INSTR_GOTO_IF_BIT_CLEAR, kSelectRight, 0, result->target1);
  } else if (result) {
    uint32_t clear = AllocObjectId();
    r.Add(INSTR_GOTO_IF_BIT_CLEAR, kSelectRight, 0, clear);
    r.Add(INSTR_INC_MEM, kSelectResult, 0);
    r.AddLabel(clear);
  }
  return r.Expand(op, file_id, line);
}

// The destination of a compound shift tested for the condition: any byte
// set falls through, all clear jump to the false target.
void RightNotZeroCondition(LinkRecords* r, int bytes, const COpResult* result) {
  for (int j = 0; j + 1 < bytes; ++j) {
    AddSkipIfZero(r, kSelectRight, j);
    r->Add(INSTR_GOTO, result->target2);
  }
  r->Add(INSTR_TEST_MEM, kSelectRight, bytes - 1);
  r->Add(INSTR_GOTO_IF_Z, kSelectNone, 0, result->target1);
}

// The outcome of a compound shift whose destination holds the new value.
void DestinationOutcome(LinkRecords* r, const COperand* d, const COpResult* result) {
  if (!result) return;
  if (result->kind == kResultCondition) {
    RightNotZeroCondition(r, OperandBytes(d), result);
  } else {
    CopyIntoResult(r, d, kSelectRight, ResultBytes(result));
  }
}

// A byte shifted in place by 4 to 7: its nibbles swapped, the bits that
// came round masked off, then single shifts for the rest of the count.
void SwapShiftByte(LinkRecords* r, int64_t n, uint32_t mask, uint32_t shift) {
  r->Add(INSTR_MEM_SWAP_TO_MEM, kSelectRight, 0);
  r->AddLiteral(INSTR_NUM_TO_W, mask);
  r->Add(INSTR_MEM_AND_W_TO_MEM, kSelectRight, 0);
  for (int64_t p = 4; p < n; ++p) {
    r->Add(INSTR_CLR_C);
    r->Add(shift, kSelectRight, 0);
  }
}

// '<<=' and '>>=' alike: a bit destination is kept or cleared, a bit count
// goes through a byte first, and the rest is `Optim`'s.
template <class Optim>
COperand* ShiftAssignBitLink(Optim* op, int32_t file_id, uint16_t line) {
  if (!op->left || !op->right) return nullptr;
  if (IsBitVariable(op->right)) return ShiftBitDestination(op, file_id, line);
  if (IsBitVariable(op->left)) {
    std::unique_ptr<COperand> count = CountInByte(op->left, file_id, line);
    if (!count) return nullptr;
    Optim rest(count.get(), op->right, op->result, op->order_flag);
    return rest.generate(file_id, line);
  }
  return op->Optim::generate(file_id, line);
}

}  // namespace

// ---- constructors -------------------------------------------------------

CLshiftOperation::CLshiftOperation(COperand* l, COperand* r, COpResult* res, bool order)
    : C2OpOperation(l, r, res, order) {
  if (!result || !left || !right) return;
  if (result->kind == kResultFromOperands) {
    result->kind = kResultTyped;
    result->pointer_level = 0;
    if (right->pointer_level) {
      result->data_type = right->data_type;
      result->pointer_level = right->pointer_level;
    } else if (!IsConstant(left) && GetLongPromotion()) {
      result->data_type = IntegerTypeOf(32, PromotedSigned(right));
    } else {
      result->data_type = PromotedType(right);
    }
    return;
  }
  TypeConstantPointerResult(left, right, result);
}

CRshiftBaseOperation::CRshiftBaseOperation(COperand* l, COperand* r, COpResult* res, bool order)
    : C2OpOperation(l, r, res, order) {
  if (!result || !left || !right) return;
  if (result->kind == kResultFromOperands) {
    result->kind = kResultTyped;
    result->pointer_level = right->pointer_level;
    result->data_type = right->pointer_level ? right->data_type : PromotedType(right);
    return;
  }
  TypeConstantPointerResult(left, right, result);
}

CLshiftassignOperation::CLshiftassignOperation(COperand* l, COperand* r, COpResult* res,
                                               bool order)
    : C2OpOperation(l, r, res, order) {
  if (!left || !right) return;
  SetDestination(right, true);
  if (result && result->kind == kResultFromOperands) {
    result->kind = kResultTyped;
    result->data_type = right->data_type;
    result->pointer_level = right->pointer_level;
  }
}

CRshiftassignOperation::CRshiftassignOperation(COperand* l, COperand* r, COpResult* res,
                                               bool order)
    : C2OpOperation(l, r, res, order) {
  if (!left || !right) return;
  SetDestination(right, true);
  if (result && result->kind == kResultFromOperands) {
    result->kind = kResultTyped;
    result->data_type = right->data_type;
    result->pointer_level = right->pointer_level;
  }
}

// ---- '<<' ----------------------------------------------------------------

COperand* CLshiftBitOperation::generate(int32_t file_id, uint16_t line) {
  if (!left || !right) return nullptr;
  if (IsBitVariable(right)) {
    ReportBitOperand(file_id, line, "<<");
    return nullptr;
  }
  if (!IsBitVariable(left)) return CLshiftOptimOperation::generate(file_id, line);
  if (!result) return nullptr;
  // A bit count shifts by 0 or 1.
  int w = right->GetBitSize();
  int bytes = OperandBytes(right);
  LinkRecords r;
  uint32_t skip = AllocObjectId();
  if (result->kind == kResultCondition) {
    for (int i = 0; i < bytes; ++i) {
      LoadOperandByte(&r, right, kSelectRight, i);
      r.Add(INSTR_W_TO_MEM, kSelectTempA, i);
    }
    // One byte more than the value (a 16-bit value takes two, as no
    // temporary has three bytes).
    int work = w < 32 ? (bytes == 2 ? 4 : bytes + 1) : bytes;
    for (int i = bytes; i < work; ++i) SignFillByte(&r, kSelectTempA, i, right, kSelectRight);
    r.Add(INSTR_GOTO_IF_BIT_CLEAR, kSelectLeft, 0, skip);
    r.Add(INSTR_CLR_C);
    for (int j = 0; j < work; ++j) r.Add(INSTR_LSHIFT_MEM_TO_MEM, kSelectTempA, j);
    r.AddLabel(skip);
    // Every byte of the widened value is tested, 24-bit values too.
    if (w == 32) {
      r.Add(INSTR_MEM_TO_W, kSelectTempA, 0);
      for (int j = 1; j < work; ++j) r.Add(INSTR_VAL_OR_W_TO_W, kSelectTempA, j);
      r.Add(INSTR_FF_AND_W_TO_W);
    } else {
      for (int j = 0; j < work; ++j) {
        if (j) {
          r.Add(INSTR_SKIP_IF_Z);
          r.Add(INSTR_GOTO_TRUE);
        }
        r.Add(INSTR_TEST_MEM, kSelectTempA, j);
      }
    }
    r.Add(INSTR_SKIP_IF_NOT_Z);
    r.Add(INSTR_GOTO_FALSE);
    return r.Expand(this, file_id, line);
  }
  int tbytes = ResultBytes(result);
  for (int i = 0; i < tbytes; ++i) {
    if (i * 8 < w) {
      LoadOperandByte(&r, right, kSelectRight, i);
      r.Add(INSTR_W_TO_MEM, kSelectResult, i);
    } else {
      SignFillByte(&r, kSelectResult, i, right, kSelectRight);
    }
  }
  r.Add(INSTR_GOTO_IF_BIT_CLEAR, kSelectLeft, 0, skip);
  r.Add(INSTR_CLR_C);
  for (int j = 0; j < tbytes; ++j) r.Add(INSTR_LSHIFT_MEM_TO_MEM, kSelectResult, j);
  r.AddLabel(skip);
  return r.Expand(this, file_id, line);
}

COperand* CLshiftOptimOperation::generate(int32_t file_id, uint16_t line) {
  if (IsConstant(left) && ConstAtWidth(left) < 0) {
    std::unique_ptr<COperand> count = NegatedCount(left);
    if (!count) return CLshiftOperation::generate(file_id, line);
    CRshiftBitOperation other(count.get(), right, result, order_flag);
    return other.generate(file_id, line);
  }
  if (!IsConstant(left) || IsConstant(right) || ConstAtWidth(left) == 0)
    return CLshiftOperation::generate(file_id, line);
  if (!result) return nullptr;
  int64_t n = ConstAtWidth(left);
  int w = right->GetBitSize();
  int bytes = OperandBytes(right);
  LinkRecords r;
  if (result->kind == kResultCondition) {
    // Tested at 32 bits the shifted value is not 0 exactly when the value
    // is not, as long as no set bit can leave bit 31. Larger counts are
    // the selector's.
    if (n >= w || n + w > 32) return CLshiftOperation::generate(file_id, line);
    RightNotZeroCondition(&r, bytes, result);
    return r.Expand(this, file_id, line);
  }
  int rw = result->GetBitSize();
  int tbytes = ResultBytes(result);
  if (n >= w && n >= rw) {
    for (int i = 0; i < tbytes; ++i) r.Add(INSTR_CLR_MEM, kSelectResult, i);
  } else if (n == 4 && rw == 8) {
    r.Add(INSTR_MEM_SWAP_TO_W, kSelectRight, 0);
    r.AddLiteral(INSTR_VAL_AND_W_TO_W, 0xF0);
    r.Add(INSTR_W_TO_MEM, kSelectResult, 0);
  } else if (n == 8 && rw == 16) {
    r.Add(INSTR_CLR_MEM, kSelectResult, 0);
    r.Add(INSTR_MEM_TO_W, kSelectRight, 0);
    r.Add(INSTR_W_TO_MEM, kSelectResult, 1);
  } else if (n == 12 && rw == 16) {
    r.Add(INSTR_CLR_MEM, kSelectResult, 0);
    r.Add(INSTR_MEM_SWAP_TO_W, kSelectRight, 0);
    r.AddLiteral(INSTR_VAL_AND_W_TO_W, 0xF0);
    r.Add(INSTR_W_TO_MEM, kSelectResult, 1);
  } else if (n == 16 && rw == 32) {
    r.Add(INSTR_CLR_MEM, kSelectResult, 0);
    r.Add(INSTR_CLR_MEM, kSelectResult, 1);
    r.Add(INSTR_MEM_TO_W, kSelectRight, 0);
    r.Add(INSTR_W_TO_MEM, kSelectResult, 2);
    if (w > 8) {
      r.Add(INSTR_MEM_TO_W, kSelectRight, 1);
      r.Add(INSTR_W_TO_MEM, kSelectResult, 3);
    } else {
      // An 8-bit value's sign reaches the top byte.
      SignFillByte(&r, kSelectResult, 3, right, kSelectRight);
    }
  } else if (rw == 16 && n > 8) {
    r.Add(INSTR_CLR_MEM, kSelectResult, 0);
    r.Add(INSTR_MEM_TO_W, kSelectRight, 0);
    r.Add(INSTR_W_TO_MEM, kSelectResult, 1);
    for (int64_t p = 0; p < n - 8 && p < 8; ++p) {
      r.Add(INSTR_CLR_C);
      r.Add(INSTR_LSHIFT_MEM_TO_MEM, kSelectResult, 1);
    }
  } else {
    int k = int(n / 8), rest = int(n % 8);
    int last = tbytes - 1;
    for (int i = 0; i < k && i * 8 < rw; ++i) r.Add(INSTR_CLR_MEM, kSelectResult, i);
    for (int i = 0; i < bytes && (k + i) * 8 < rw; ++i) {
      r.Add(INSTR_MEM_TO_W, kSelectRight, i);
      r.Add(INSTR_W_TO_MEM, kSelectResult, k + i);
    }
    for (int i = (k * 8 + w) / 8; i < tbytes; ++i)
      SignFillByte(&r, kSelectResult, i, right, kSelectRight);
    if (k <= last) {
      if (rest == 4 && k == last) {
        r.Add(INSTR_MEM_SWAP_TO_MEM, kSelectResult, k);
        r.AddLiteral(INSTR_NUM_TO_W, 0xF0);
        r.Add(INSTR_MEM_AND_W_TO_MEM, kSelectResult, k);
      } else if (rest >= 1) {
        for (int p = 0; p < rest; ++p) {
          if (rest == 1) r.Add(INSTR_CLR_C);
          for (int j = k; j <= last; ++j) r.Add(INSTR_LSHIFT_MEM_TO_MEM, kSelectResult, j);
        }
        // The carry is not cleared before the passes: the mask takes the
        // bits it brought in.
        if (rest >= 2) {
          r.AddLiteral(INSTR_NUM_TO_W, (0xFFu << rest) & 0xFF);
          r.Add(INSTR_MEM_AND_W_TO_MEM, kSelectResult, k);
        }
      }
    }
  }
  return r.Expand(this, file_id, line);
}

// ---- '>>' ----------------------------------------------------------------

COperand* CRshiftBitOperation::generate(int32_t file_id, uint16_t line) {
  if (!left || !right) return nullptr;
  if (IsBitVariable(right)) {
    ReportBitOperand(file_id, line, ">>");
    return nullptr;
  }
  if (!IsBitVariable(left)) return CRshiftOptimOperation::generate(file_id, line);
  if (!result) return nullptr;
  int bytes = OperandBytes(right);
  int top = bytes - 1;
  LinkRecords r;
  uint32_t skip = AllocObjectId();
  if (result->kind == kResultCondition) {
    for (int i = 0; i < bytes; ++i) {
      LoadOperandByte(&r, right, kSelectRight, i);
      r.Add(INSTR_W_TO_MEM, kSelectTempA, i);
    }
    r.Add(INSTR_GOTO_IF_BIT_CLEAR, kSelectLeft, 0, skip);
    RightShiftCarry(&r, right, kSelectRight);
    for (int j = top; j >= 0; --j) r.Add(INSTR_RSHIFT_MEM_TO_MEM, kSelectTempA, j);
    r.AddLabel(skip);
    if (bytes == 1) {
      r.Add(INSTR_TEST_MEM, kSelectTempA, 0);
    } else if (bytes == 2) {
      r.Add(INSTR_TEST_MEM, kSelectTempA, 0);
      r.Add(INSTR_SKIP_IF_Z);
      r.Add(INSTR_GOTO_TRUE);
      r.Add(INSTR_TEST_MEM, kSelectTempA, 1);
    } else {
      r.Add(INSTR_MEM_TO_W, kSelectTempA, 0);
      for (int j = 1; j < bytes; ++j) r.Add(INSTR_VAL_OR_W_TO_W, kSelectTempA, j);
      r.Add(INSTR_FF_AND_W_TO_W);
    }
    r.Add(INSTR_SKIP_IF_NOT_Z);
    r.Add(INSTR_GOTO_FALSE);
    return r.Expand(this, file_id, line);
  }
  int w = right->GetBitSize();
  int tbytes = ResultBytes(result);
  for (int i = 0; i < tbytes; ++i) {
    if (i * 8 < w) {
      LoadOperandByte(&r, right, kSelectRight, i);
      r.Add(INSTR_W_TO_MEM, kSelectResult, i);
    } else {
      SignFillByte(&r, kSelectResult, i, right, kSelectRight);
    }
  }
  r.Add(INSTR_GOTO_IF_BIT_CLEAR, kSelectLeft, 0, skip);
  if (tbytes < bytes) {
    // A result narrower than the value takes the value's next bit.
    if (IsConstant(right)) {
      bool bit = (uint64_t(ConstAtWidth(right)) >> (8 * tbytes)) & 1;
      r.Add(bit ? INSTR_SET_C : INSTR_CLR_C);
    } else {
      r.Add(INSTR_RSHIFT_VAL_TO_W, kSelectRight, tbytes);
    }
  } else {
    RightShiftCarry(&r, right, kSelectRight);
  }
  for (int j = tbytes - 1; j >= 0; --j) r.Add(INSTR_RSHIFT_MEM_TO_MEM, kSelectResult, j);
  r.AddLabel(skip);
  return r.Expand(this, file_id, line);
}

COperand* CRshiftOptimOperation::generate(int32_t file_id, uint16_t line) {
  if (IsConstant(left) && ConstAtWidth(left) < 0) {
    std::unique_ptr<COperand> count = NegatedCount(left);
    if (!count) return CRshiftBaseOperation::generate(file_id, line);
    CLshiftBitOperation other(count.get(), right, result, order_flag);
    return other.generate(file_id, line);
  }
  if (!IsConstant(left) || IsConstant(right) || ConstAtWidth(left) == 0)
    return CRshiftBaseOperation::generate(file_id, line);
  if (!result) return nullptr;
  int64_t n = ConstAtWidth(left);
  int w = right->GetBitSize();
  int bytes = OperandBytes(right);
  int top = bytes - 1;
  bool is_signed = right->IsSigned();
  LinkRecords r;
  if (result->kind == kResultCondition) {
    // Counts of 4, 8, 16 and 24 below the width test the bytes that stay;
    // the others go to the selector.
    if (n >= w || (n != 4 && n != 8 && n != 16 && n != 24))
      return CRshiftBaseOperation::generate(file_id, line);
    int first = int(n / 8);
    if (n == 4) {
      r.AddLiteral(INSTR_NUM_TO_W, 0xF0);
      r.Add(INSTR_VAL_AND_W_TO_W, kSelectRight, 0);
      if (bytes == 1) {
        r.Add(INSTR_GOTO_IF_Z, kSelectNone, 0, result->target1);
        return r.Expand(this, file_id, line);
      }
      r.Add(INSTR_GOTO_IF_NOT_Z, kSelectNone, 0, result->target2);
      first = 1;
    }
    for (int j = first; j < top; ++j) {
      AddSkipIfZero(&r, kSelectRight, j);
      r.Add(INSTR_GOTO, result->target2);
    }
    r.Add(INSTR_TEST_MEM, kSelectRight, top);
    r.Add(INSTR_GOTO_IF_Z, kSelectNone, 0, result->target1);
    return r.Expand(this, file_id, line);
  }
  int rw = result->GetBitSize();
  int tbytes = ResultBytes(result);
  if (n >= w) {
    for (int i = 0; i < tbytes; ++i) SignFillByte(&r, kSelectResult, i, right, kSelectRight);
  } else if (n == 4 && w == 8 && rw == 8 && !is_signed) {
    r.Add(INSTR_MEM_SWAP_TO_W, kSelectRight, 0);
    r.AddLiteral(INSTR_VAL_AND_W_TO_W, 0x0F);
    r.Add(INSTR_W_TO_MEM, kSelectResult, 0);
  } else if (n == 4 && w == 16 && !is_signed && rw <= 16) {
    r.Add(INSTR_MEM_SWAP_TO_W, kSelectRight, 0);
    r.Add(INSTR_W_TO_MEM, kSelectResult, 0);
    r.AddLiteral(INSTR_NUM_TO_W, 0x0F);
    r.Add(INSTR_MEM_AND_W_TO_MEM, kSelectResult, 0);
    r.Add(INSTR_MEM_SWAP_TO_W, kSelectRight, 1);
    if (rw == 16) r.Add(INSTR_W_TO_MEM, kSelectResult, 1);
    r.AddLiteral(INSTR_VAL_AND_W_TO_W, 0xF0);
    r.Add(INSTR_MEM_OR_W_TO_MEM, kSelectResult, 0);
    if (rw == 16) {
      r.AddLiteral(INSTR_NUM_TO_W, 0x0F);
      r.Add(INSTR_MEM_AND_W_TO_MEM, kSelectResult, 1);
    }
  } else {
    int k = int(n / 8), rest = int(n % 8);
    int m = 0;
    for (int i = 0; i < tbytes && k + i < bytes; ++i, ++m) {
      r.Add(INSTR_MEM_TO_W, kSelectRight, k + i);
      r.Add(INSTR_W_TO_MEM, kSelectResult, i);
    }
    bool above = rest > 0 && k + tbytes < bytes;
    if (above) {
      r.Add(INSTR_MEM_TO_W, kSelectRight, k + tbytes);
      r.Add(INSTR_W_TO_MEM, kSelectTempA, 0);
    }
    for (int i = m; i < tbytes; ++i) SignFillByte(&r, kSelectResult, i, right, kSelectRight);
    uint32_t mask = 0xFF;
    for (int p = 0; p < rest && m > 0; ++p) {
      if (is_signed && !above) {
        r.Add(INSTR_LSHIFT_VAL_TO_W, kSelectRight, top);
      } else if (above) {
        r.Add(INSTR_RSHIFT_MEM_TO_MEM, kSelectTempA, 0);
        mask >>= 1;
      } else if (rest == 1) {
        r.Add(INSTR_CLR_C);
      } else {
        mask >>= 1;
      }
      for (int j = m - 1; j >= 0; --j) r.Add(INSTR_RSHIFT_MEM_TO_MEM, kSelectResult, j);
    }
    if (!above && mask != 0xFF && m > 0) {
      r.AddLiteral(INSTR_NUM_TO_W, mask);
      r.Add(INSTR_MEM_AND_W_TO_MEM, kSelectResult, m - 1);
    }
  }
  return r.Expand(this, file_id, line);
}

// ---- '<<=' ---------------------------------------------------------------

COperand* CLshiftassignBitOperation::generate(int32_t file_id, uint16_t line) {
  return ShiftAssignBitLink<CLshiftassignOptimOperation>(this, file_id, line);
}

COperand* CLshiftassignOptimOperation::generate(int32_t file_id, uint16_t line) {
  if (!IsConstant(left) || !right) return CLshiftassignOperation::generate(file_id, line);
  int64_t n = ConstAtWidth(left);
  if (n < 0) {
    // A negative count shifts the other way by its magnitude.
    std::unique_ptr<COperand> count = NegatedCount(left);
    if (!count) return CLshiftassignOperation::generate(file_id, line);
    CRshiftassignOptimOperation other(count.get(), right, result, order_flag);
    return other.generate(file_id, line);
  }
  int wd = right->GetBitSize();
  int bytes = OperandBytes(right);
  LinkRecords r;
  auto outcome = [&]() { DestinationOutcome(&r, right, result); };
  if (n >= 4 && n <= 7) {
    if (wd != 8) return CLshiftassignOperation::generate(file_id, line);
    SwapShiftByte(&r, n, 0xF0, INSTR_LSHIFT_MEM_TO_MEM);
    outcome();
  } else if (n <= 3) {
    for (int64_t p = 0; p < n; ++p) {
      r.Add(INSTR_CLR_C);
      for (int j = 0; j < bytes; ++j) r.Add(INSTR_LSHIFT_MEM_TO_MEM, kSelectRight, j);
    }
    outcome();
  } else if (n == 8) {
    if (wd != 8 && wd != 16 && !(wd == 32 && result && result->kind == kResultCondition))
      return CLshiftassignOperation::generate(file_id, line);
    for (int j = bytes - 2; j >= 0; --j) {
      r.Add(INSTR_MEM_TO_W, kSelectRight, j);
      r.Add(INSTR_W_TO_MEM, kSelectRight, j + 1);
    }
    r.Add(INSTR_CLR_MEM, kSelectRight, 0);
    outcome();
  } else {
    if (wd != 8) return CLshiftassignOperation::generate(file_id, line);
    r.Add(INSTR_CLR_MEM, kSelectRight, 0);
    outcome();
  }
  return ExpandEvenEmpty(r, this, file_id, line);
}

// ---- '>>=' ---------------------------------------------------------------

COperand* CRshiftassignBitOperation::generate(int32_t file_id, uint16_t line) {
  return ShiftAssignBitLink<CRshiftassignOptimOperation>(this, file_id, line);
}

COperand* CRshiftassignOptimOperation::generate(int32_t file_id, uint16_t line) {
  if (!IsConstant(left) || !right) return CRshiftassignOperation::generate(file_id, line);
  int64_t n = ConstAtWidth(left);
  if (n < 0) {
    std::unique_ptr<COperand> count = NegatedCount(left);
    if (!count) return CRshiftassignOperation::generate(file_id, line);
    CLshiftassignOptimOperation other(count.get(), right, result, order_flag);
    return other.generate(file_id, line);
  }
  int wd = right->GetBitSize();
  int bytes = OperandBytes(right);
  int top = bytes - 1;
  bool is_signed = right->IsSigned();
  LinkRecords r;
  auto outcome = [&]() { DestinationOutcome(&r, right, result); };
  if (!is_signed && n >= 4 && n <= 7) {
    if (wd != 8) return CRshiftassignOperation::generate(file_id, line);
    SwapShiftByte(&r, n, 0x0F, INSTR_RSHIFT_MEM_TO_MEM);
    outcome();
  } else if (!is_signed && n == 8) {
    for (int j = 0; j < bytes; ++j) {
      if (j + 1 < bytes) {
        r.Add(INSTR_MEM_TO_W, kSelectRight, j + 1);
        r.Add(INSTR_W_TO_MEM, kSelectRight, j);
      } else {
        r.Add(INSTR_CLR_MEM, kSelectRight, j);
      }
    }
    if (result && result->kind == kResultCondition) {
      // The top byte is clear now: the bytes below it decide.
      if (bytes == 1)
        r.Add(INSTR_GOTO_FALSE);
      else
        ZeroTestBytes(&r, kSelectRight, bytes - 1, result->target1);
    } else {
      outcome();
    }
  } else if (n < 8) {
    for (int64_t p = 0; p < n; ++p) {
      RightShiftCarry(&r, right, kSelectRight);
      for (int j = top; j >= 0; --j) r.Add(INSTR_RSHIFT_MEM_TO_MEM, kSelectRight, j);
    }
    outcome();
  } else if (!is_signed) {
    if (wd != 8) return CRshiftassignOperation::generate(file_id, line);
    r.Add(INSTR_CLR_MEM, kSelectRight, 0);
    outcome();
  } else {
    return CRshiftassignOperation::generate(file_id, line);
  }
  return ExpandEvenEmpty(r, this, file_id, line);
}

}  // namespace ardix
}  // namespace tarvix
