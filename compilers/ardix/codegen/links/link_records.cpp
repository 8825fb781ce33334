#include "codegen/links/link_records.h"

#include <algorithm>

#include "codegen/instr_template.h"
#include "codegen/links/operator_links.h"
#include "codegen/operand_marks.h"
#include "codegen/selection_frame.h"
#include "model/base_type.h"
#include "model/data_type.h"
#include "model/global_scope.h"
#include "model/model_services.h"
#include "model/object_id.h"
#include "model/scope.h"

namespace tarvix {
namespace ardix {

namespace {

uint16_t BaseBits(const COperand* op) { return op->data_type ? op->data_type->GetBitSize() : 0; }

}  // namespace

CArithType CArithmeticType(const COperand* op) {
  const CDataType* written = op->written_type;
  if (op->kind == kOperandConst && op->GetPointerLevel() == 0 && written)
    return {int(written->GetBitSize()), written->IsSigned()};
  return {int(op->GetBitSize()), op->IsSigned()};
}

void TypeConstantPointerResult(const COperand* l, const COperand* r, COpResult* result) {
  if (result && result->kind == kResultTyped && result->pointer_level > 0 && IsConstant(l) &&
      IsConstant(r)) {
    result->data_type = GetPointerDataType();
    result->pointer_level = 0;
  }
}

void AddBitToggle(LinkRecords* r, uint32_t selector) {
  if (ActiveTemplateSet() != TemplateSet::kB) {
    r->Add(INSTR_TOGGLE_BIT, selector);
    return;
  }
  uint32_t set = AllocObjectId(), done = AllocObjectId();
  r->Add(INSTR_GOTO_IF_BIT_CLEAR, selector, 0, set);
  r->Add(INSTR_CLR_BIT, selector);
  r->Add(INSTR_GOTO, done);
  r->AddLabel(set);
  r->Add(INSTR_SET_BIT, selector);
  r->AddLabel(done);
}

void AddSkipIfZero(LinkRecords* r, uint32_t selector, int byte) {
  if (ActiveTemplateSet() != TemplateSet::kB) {
    r->Add(INSTR_MEM_TEST_SKIP_IF_Z, selector, byte);
    return;
  }
  r->Add(INSTR_TEST_MEM, selector, byte);
  r->Add(INSTR_SKIP_IF_Z);
}

uint32_t ConstByte(const COperand* constant, int i) {
  if (i >= 8) return ConstAtWidth(constant) < 0 ? 0xFF : 0;
  return uint32_t(uint64_t(ConstAtWidth(constant)) >> (8 * i)) & 0xFF;
}

namespace {

struct ValueRange {
  int64_t low, high;
};

ValueRange RangeOfType(int bits, bool is_signed) {
  if (bits <= 0 || bits > 32) return {0, 0};
  if (is_signed) return {-(int64_t(1) << (bits - 1)), (int64_t(1) << (bits - 1)) - 1};
  return {0, (int64_t(1) << bits) - 1};
}

// A constant holds only its value; anything else every value of its type.
ValueRange RangeOf(const COperand* op) {
  if (IsConstant(op)) {
    const int64_t value = ConstAtWidth(op);
    return {value, value};
  }
  return RangeOfType(BaseBits(op), op->data_type->IsSigned());
}

bool Within(const ValueRange& inner, const ValueRange& outer) {
  return outer.low <= inner.low && inner.high <= outer.high;
}

// `type` holds every value the operation can yield: the values of two
// operands within it combine to one within it; '&' with an operand that is
// never negative yields no more than that operand.
bool HoldsEveryResult(const CDataType* type, const ValueRange& l, const ValueRange& r,
                      bool is_and) {
  const ValueRange range = RangeOfType(type->GetBitSize(), type->IsSigned());
  if (Within(l, range) && Within(r, range)) return true;
  return is_and && ((l.low >= 0 && l.high <= range.high) || (r.low >= 0 && r.high <= range.high));
}

bool PlainInteger(const COperand* op) {
  const CDataType* type = op->data_type;
  return type && type->GetKind() == kKindScalar && type->GetBaseType() &&
         !type->GetBaseType()->IsFloat() && BaseBits(op) >= 1 && BaseBits(op) <= 32;
}

// The type C computes `left op right` in: chars promote to int, the wider
// operand decides, and of one width the unsigned one.
CDataType* CommonArithmeticType(const COperand* left, const COperand* right) {
  CArithType a = CArithmeticType(left), b = CArithmeticType(right);
  for (CArithType* t : {&a, &b})
    if (t->bits < 16) t->bits = 16, t->is_signed = true;
  const int bits = std::max(a.bits, b.bits);
  const bool is_signed = !((a.bits == bits && !a.is_signed) || (b.bits == bits && !b.is_signed));
  CGlobalScope* global = GlobalScope();
  return global ? global->FindIntegerType(uint16_t(bits), is_signed, false) : nullptr;
}

}  // namespace

// Both operands plain integers of C (no pointer, no floating value, not
// BASIC), the only operands the usual arithmetic conversions speak of.
static bool CIntegerOperands(const COperand* left, const COperand* right) {
  return left && right && PlainInteger(left) && PlainInteger(right) && left->pointer_level == 0 &&
         right->pointer_level == 0 && !BasicGlobalScope();
}

bool ArithmeticResultSigned(const COperand* left, const COperand* right, bool otherwise) {
  if (!CIntegerOperands(left, right)) return otherwise;
  CArithType a = CArithmeticType(left), b = CArithmeticType(right);
  for (CArithType* t : {&a, &b})
    if (t->bits < 16) t->bits = 16, t->is_signed = true;
  const int bits = std::max(a.bits, b.bits);
  return !((a.bits == bits && !a.is_signed) || (b.bits == bits && !b.is_signed));
}

CDataType* WrittenWiderType(const COperand* left, const COperand* right) {
  if (!CIntegerOperands(left, right)) return nullptr;
  const int held = std::max(BaseBits(left), BaseBits(right));
  bool wider = false;
  for (const COperand* op : {left, right}) {
    if (op->kind != kOperandConst || !op->written_type) continue;
    const int bits = CArithmeticType(op).bits;
    if (bits > 16 && bits > held) wider = true;
  }
  return wider ? CommonArithmeticType(left, right) : nullptr;
}

CDataType* CommonIntegerType(const COperand* left, const COperand* right) {
  return CIntegerOperands(left, right) ? CommonArithmeticType(left, right) : nullptr;
}

CDataType* ConditionalValueType(const COperand* on_true, const COperand* on_false,
                                CDataType* chosen) {
  if (!chosen || chosen->GetKind() != kKindScalar) return chosen;
  CDataType* common = CommonIntegerType(on_true, on_false);
  if (!common) return chosen;
  if (common->GetBitSize() == 16 && common->IsSigned()) {
    // Both arms promote to int: a type holding the values of both serves.
    const ValueRange range = RangeOfType(chosen->GetBitSize(), chosen->IsSigned());
    if (Within(RangeOf(on_true), range) && Within(RangeOf(on_false), range)) return chosen;
    return common;
  }
  // Converted to an unsigned or a long type, an arm takes its values.
  if (chosen->GetBitSize() == common->GetBitSize() && chosen->IsSigned() == common->IsSigned())
    return chosen;
  return common;
}

void TypeBitwiseResult(const COperand* left, const COperand* right, COpResult* result,
                       bool is_and) {
  if (!result || !left || !right) return;
  if (result->kind == kResultFromOperands) {
    result->kind = kResultTyped;
    if (BaseBits(left) == 1 && BaseBits(right) == 1) {
      result->data_type = GetUnsignedCharType();
      result->pointer_level = 0;
    } else {
      const COperand* wider = BaseBits(left) > BaseBits(right) ? left : right;
      result->data_type = wider->data_type;
      result->pointer_level = std::max(left->pointer_level, right->pointer_level);
      // Two constants of one width and different signs (12 | -26) fold to
      // C's type, whatever their order: as the unsigned one's type the
      // value would lose its sign. Chars promote to int; int meets unsigned
      // int as unsigned, by the types C gives the constants: -14312 | 0x4000
      // is an int, though 0x4000 is held as an unsigned int.
      if (IsConstant(left) && IsConstant(right) && result->pointer_level == 0 &&
          left->data_type && right->data_type && BaseBits(left) == BaseBits(right) &&
          left->data_type->IsSigned() != right->data_type->IsSigned()) {
        if (CDataType* common = CommonArithmeticType(left, right)) result->data_type = common;
      } else if (result->pointer_level == 0 && PlainInteger(left) && PlainInteger(right) &&
                 !BasicGlobalScope()) {
        // An operand's own type serves where it holds every value C's
        // result can take; otherwise C's type does (unsigned char | signed
        // char is an int: 0x80 | 1 is 129, 0x80 | -1 is -1). BASIC keeps
        // its operands' widths.
        // A constant written long makes the result a long one whatever
        // its value: (u | 0x10UL) - 0x20 wraps at 32 bits.
        const ValueRange l = RangeOf(left), r = RangeOf(right);
        const COperand* other = wider == left ? right : left;
        if (CDataType* written = WrittenWiderType(left, right)) {
          result->data_type = written;
        } else if (HoldsEveryResult(wider->data_type, l, r, is_and)) {
          result->data_type = wider->data_type;
        } else if (BaseBits(other) == BaseBits(wider) &&
                   HoldsEveryResult(other->data_type, l, r, is_and)) {
          result->data_type = other->data_type;
        } else if (CDataType* common = CommonArithmeticType(left, right)) {
          result->data_type = common;
        }
      }
    }
  } else if (result->kind == kResultTyped && result->pointer_level != 0 && IsConstant(left) &&
             IsConstant(right)) {
    result->data_type = GetPointerDataType();
    result->pointer_level = 0;
  }
}

void SettleCompoundOperands(COperand* source, COperand* destination, COpResult* result) {
  if (!source || !destination) return;
  SetDestination(destination, true);
  int width = destination->GetBitSize();
  if (source->GetBitSize() > width && (width == 8 || width == 16 || width == 24 || width == 32)) {
    CScope* scope = CurrentScope();
    if (CDataType* narrow =
            scope ? scope->FindIntegerType(uint16_t(width), source->IsSigned(), false) : nullptr)
      source->data_type = narrow;
  }
  if (result && result->kind == kResultFromOperands) {
    result->kind = kResultTyped;
    result->data_type = destination->data_type;
    result->pointer_level = destination->pointer_level;
  }
}

COperand* FinishInPlace(LinkRecords* r, COperation* operation, const COperand* destination,
                        const COpResult* result, int32_t file_id, uint16_t line) {
  int bytes = OperandBytes(destination);
  if (!result) {
    if (!r->Count()) return NewCodeOperand();
    return r->Expand(operation, file_id, line);
  }
  if (result->kind == kResultCondition) {
    int width = destination->GetBitSize();
    bool test = true;
    if (width == 8) {
      r->Add(INSTR_TEST_MEM, kSelectRight, 0);
    } else if (width == 16) {
      r->Add(INSTR_TEST_MEM, kSelectRight, 0);
      r->Add(INSTR_SKIP_IF_Z);
      r->Add(INSTR_GOTO_TRUE);
      r->Add(INSTR_TEST_MEM, kSelectRight, 1);
    } else if (width > 16) {
      r->Add(INSTR_MEM_TO_W, kSelectRight, 0);
      for (int i = 1; i < bytes; ++i) r->Add(INSTR_VAL_OR_W_TO_W, kSelectRight, i);
      r->Add(INSTR_FF_AND_W_TO_W);
    } else {
      test = false;
    }
    if (test) {
      r->Add(INSTR_SKIP_IF_NOT_Z);
      r->Add(INSTR_GOTO_FALSE);
    }
    return r->Expand(operation, file_id, line);
  }
  for (int i = 0; i < ResultBytes(result); ++i) {
    if (i < bytes) {
      r->Add(INSTR_MEM_TO_W, kSelectRight, i);
      r->Add(INSTR_W_TO_MEM, kSelectResult, i);
    } else {
      r->Add(INSTR_CLR_MEM, kSelectResult, i);
      if (destination->IsSigned()) {
        r->Add(INSTR_SKIP_IF_NOT_NEG, kSelectRight, bytes - 1);
        r->Add(INSTR_DEC_MEM, kSelectResult, i);
      }
    }
  }
  return r->Expand(operation, file_id, line);
}

std::unique_ptr<COperand> BitInByte(COperand* bit, int32_t file_id, uint16_t line) {
  CScope* scope = CurrentScope();
  CDataType* byte = scope ? scope->FindIntegerType(8, false, false) : nullptr;
  CVar* temp = byte ? scope->AddTempVar(byte, 0) : nullptr;
  std::unique_ptr<COperand> t(temp ? NewVarOperand(temp, byte, 0) : nullptr);
  if (!t) return nullptr;
  CAssignOperation assign(bit, t.get(), nullptr, false);
  std::unique_ptr<COperand> stored(assign.generate(file_id, line));
  if (!stored) return nullptr;
  t->MoveCodeFrom(stored.get());
  return t;
}

int WideElementBytes(const COperand* op) {
  if (!IsVarOrCode(op) || !op->data_type) return 0;
  int bits = 0;
  if (op->pointer_level >= 2) {
    CDataType* pointer = GetPointerDataType();
    bits = pointer ? pointer->GetBitSize() : 0;
  } else if (op->pointer_level == 1 && op->data_type->GetBitSize() > 8) {
    bits = op->data_type->GetBitSize();
  }
  return bits / 8 > 1 ? bits / 8 : 0;
}

void ScaleConstantIndex(COperand* index, int element_bytes) {
  int64_t scaled =
      int64_t(int32_t(uint32_t(uint64_t(index->value)) * uint32_t(element_bytes)));
  index->value = scaled;
  index->data_type = GetConstantType(scaled);
}

std::unique_ptr<COperand> ScaledIndex(COperand* index, int element_bytes, int32_t file_id,
                                      uint16_t line) {
  std::unique_ptr<COperand> size(
      NewConstOperand(element_bytes, GetConstantType(element_bytes), 0));
  if (!size) return nullptr;
  // A signed index moves the pointer back when negative: its product is
  // as wide as the pointer and keeps the sign.
  CDataType* type = GetIndexDataType();
  CDataType* pointer = GetPointerDataType();
  CScope* scope = CurrentScope();
  if (index->IsSigned() && index->pointer_level == 0 && WidePointers() && pointer && scope && type &&
      pointer->GetBitSize() > type->GetBitSize()) {
    if (CDataType* wide = scope->FindIntegerType(pointer->GetBitSize(), true, false)) type = wide;
  }
  COpResult product_type(type, 0);
  CMulBitOperation product(size.get(), index, &product_type, true);
  return std::unique_ptr<COperand>(product.generate(file_id, line));
}

}  // namespace ardix
}  // namespace tarvix
