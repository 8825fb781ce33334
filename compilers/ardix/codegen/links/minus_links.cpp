// The links of '-' above its selector: two bit variables, a bit through a
// byte temporary, a variable less itself, a decrement, a negative constant
// taken as an addition, and a constant index against a pointer to wide
// elements. The result is the right operand less the left one.
#include <algorithm>
#include <memory>
#include <string>

#include "codegen/instr_template.h"
#include "codegen/links/link_records.h"
#include "codegen/operand_marks.h"
#include "codegen/links/operator_links.h"
#include "codegen/links/shift_links.h"
#include "codegen/optimizer/optimization_level.h"
#include "codegen/selection_frame.h"
#include "model/data_type.h"
#include "model/global_scope.h"
#include "model/model_services.h"
#include "model/object_id.h"
#include "model/scope.h"

namespace tarvix {
namespace ardix {

namespace {

// W gets the exclusive or of two bits: 0 when they are equal.
void BitsToW(LinkRecords* r) {
  uint32_t l1 = AllocObjectId(), l2 = AllocObjectId();
  r->Add(INSTR_ZERO_TO_W);
  r->Add(INSTR_GOTO_IF_BIT_CLEAR, kSelectLeft, 0, l1);
  r->AddLiteral(INSTR_VAL_XOR_W_TO_W, 1);
  r->AddLabel(l1);
  r->Add(INSTR_GOTO_IF_BIT_CLEAR, kSelectRight, 0, l2);
  r->AddLiteral(INSTR_VAL_XOR_W_TO_W, 1);
  r->AddLabel(l2);
}

// Two constants typed by a result with a pointer level are an address
// sum: the pointer-sized integer.
void TypeConstantAddress(const COperand* left, const COperand* right, COpResult* result) {
  if (result && result->kind == kResultTyped && result->pointer_level != 0 && IsConstant(left) &&
      IsConstant(right)) {
    result->data_type = GetPointerDataType();
    result->pointer_level = 0;
  }
}

// p - q of two pointers to elements of `size` bytes counts elements: the
// byte difference, read as an int, divided by the size. The two pointers
// lie in one array, so the division is exact and a power of two may be an
// arithmetic right shift. Whether the difference is 0 is whether the bytes
// differ.
COperand* PointerDifference(COperand* left, COperand* right, COpResult* result, bool order_flag,
                            int size, int32_t file_id, uint16_t line) {
  if (!result) return nullptr;
  if (result->kind == kResultCondition) {
    CMinusOperation bytes(left, right, result, order_flag);
    return bytes.generate(file_id, line);
  }
  CScope* scope = CurrentScope();
  CDataType* int_type = scope ? scope->FindIntegerType(16, true, false) : nullptr;
  if (!int_type) return nullptr;
  COpResult int_result(int_type, 0);
  std::unique_ptr<COperand> bytes;
  {
    CMinusOperation difference(left, right, &int_result, order_flag);
    bytes.reset(difference.generate(file_id, line));
  }
  if (!bytes) return nullptr;
  COpResult* out = result->data_type && result->pointer_level == 0 ? result : &int_result;
  int k = 0;
  while ((1 << k) < size) ++k;
  if ((1 << k) == size) {
    std::unique_ptr<COperand> count(NewConstOperand(k, GetConstantType(k), 0));
    CRshiftBitOperation shift(count.get(), bytes.get(), out, true);
    return shift.generate(file_id, line);
  }
  std::unique_ptr<COperand> divisor(NewConstOperand(size, GetConstantType(size), 0));
  CDivBitOperation quotient(divisor.get(), bytes.get(), out, true);
  return quotient.generate(file_id, line);
}

}  // namespace

// A sum nobody typed takes the pointer's type, C's common type when a
// constant is written wider than both operands are held, or the wider
// operand's width promoted as C promotes it.
CPlusBaseOperation::CPlusBaseOperation(COperand* l, COperand* r, COpResult* res, bool order)
    : C2OpOperation(l, r, res, order) {
  if (!result || !left || !right) return;
  if (result->kind != kResultFromOperands) {
    TypeConstantAddress(left, right, result);
    return;
  }
  result->kind = kResultTyped;
  if (left->pointer_level != 0 && right->pointer_level == 0) {
    result->data_type = left->data_type;
    result->pointer_level = left->pointer_level;
    return;
  }
  if (right->pointer_level != 0 && left->pointer_level == 0) {
    result->data_type = right->data_type;
    result->pointer_level = right->pointer_level;
    return;
  }
  if (left->pointer_level != 0 && left->data_type && left->data_type->IsStructType()) {
    result->data_type = left->data_type;
    result->pointer_level = std::max(left->pointer_level, right->pointer_level);
    return;
  }
  if (CDataType* written = WrittenWiderType(left, right)) {
    result->data_type = written;
    result->pointer_level = 0;
    return;
  }
  const int left_bits = left->data_type ? left->data_type->GetBitSize() : 0;
  const int right_bits = right->data_type ? right->data_type->GetBitSize() : 0;
  const bool left_signed = left->data_type && left->data_type->IsSigned();
  const bool right_signed = right->data_type && right->data_type->IsSigned();
  const int bits = std::max(left_bits, right_bits);
  int width = bits <= 8 ? 16 : bits == 16 ? (GetLongPromotion() ? 32 : 16) : 32;
  if (left_signed && right_signed && left_bits == right_bits &&
      (bits == 16 || bits == 24 || bits == 32))
    width = bits;
  // Two bytes add as ints, whatever their signs: 100 + 100 is 200 once
  // divided or compared, not -56.
  // Otherwise C's common type decides (unsigned long + int is unsigned),
  // unless the operands are widened beyond C's width (long promotion, a
  // 24-bit sum), where either signed operand still makes it signed.
  const bool bytes = left_bits == 8 && right_bits == 8;
  const bool either_signed = bytes || left_signed || right_signed;
  if (CDataType* type = IntegerTypeOf(
          width, width > bits && bits >= 16 ? either_signed
                                            : ArithmeticResultSigned(left, right, either_signed)))
    result->data_type = type;
  result->pointer_level = std::max(left->pointer_level, right->pointer_level);
}

// A difference nobody typed takes the minuend's type, or the subtrahend's
// when that is the wider number: 2 - u is an unsigned int for an unsigned
// int u, as C has it, not a byte; two bytes give an int.
CMinusOperation::CMinusOperation(COperand* l, COperand* r, COpResult* res, bool order)
    : C2OpOperation(l, r, res, order) {
  if (!result || !left || !right) return;
  if (result->kind != kResultFromOperands) {
    TypeConstantAddress(left, right, result);
    return;
  }
  if (IsConstant(left) && IsConstant(right)) {
    if (CDataType* wide = IntegerTypeOf(32, true)) left->data_type = right->data_type = wide;
  }
  result->kind = kResultTyped;
  result->data_type = right->data_type;
  result->pointer_level = right->pointer_level;
  auto plain_integer = [](const COperand* op) {
    const CBaseType* base = op->data_type ? op->data_type->GetBaseType() : nullptr;
    return op->pointer_level == 0 && op->data_type && op->data_type->GetKind() == kKindScalar &&
           op->data_type->GetOwnPointerLevel() == 0 && !(base && base->IsFloat());
  };
  if (plain_integer(left) && plain_integer(right) && left->GetBitSize() > right->GetBitSize() &&
      left->GetBitSize() >= 16)
    result->data_type = left->data_type;
  // Of one width, an unsigned operand makes the difference unsigned: sl - ul
  // is an unsigned long.
  if (plain_integer(left) && plain_integer(right) && left->GetBitSize() == right->GetBitSize() &&
      left->GetBitSize() >= 16 && result->data_type && result->data_type->IsSigned() &&
      !ArithmeticResultSigned(left, right, true))
    if (CDataType* type = IntegerTypeOf(left->GetBitSize(), false)) result->data_type = type;
  // Two bytes subtract as ints: 2 - 5 is -3 once widened or divided, not
  // 253.
  if (plain_integer(left) && plain_integer(right) && left->GetBitSize() == 8 &&
      right->GetBitSize() == 8)
    if (CDataType* int_type = IntegerTypeOf(16, true)) result->data_type = int_type;
  // A constant written long makes a long difference: u - 0xFFFEUL wraps
  // at 32 bits.
  if (plain_integer(left) && plain_integer(right))
    if (CDataType* written = WrittenWiderType(left, right)) result->data_type = written;
}

COperand* CMinusBitOperation::generate(int32_t file_id, uint16_t line) {
  bool lb = IsBitVariable(left), rb = IsBitVariable(right);
  if (lb && rb) {
    if (!result) return nullptr;
    LinkRecords r;
    if (result->kind == kResultCondition) {
      BitsToW(&r);
      r.Add(INSTR_FF_AND_W_TO_W);
      r.Add(INSTR_SKIP_IF_NOT_Z);
      r.Add(INSTR_GOTO_FALSE);
      return r.Expand(this, file_id, line);
    }
    // The value is the difference, -1 to 1, not the exclusive or: W takes
    // the right bit, less one when the left bit is set, and the upper
    // bytes take its sign.
    uint32_t l1 = AllocObjectId(), l2 = AllocObjectId();
    r.Add(INSTR_ZERO_TO_W);
    r.Add(INSTR_GOTO_IF_BIT_CLEAR, kSelectRight, 0, l1);
    r.AddLiteral(INSTR_VAL_XOR_W_TO_W, 1);
    r.AddLabel(l1);
    r.Add(INSTR_GOTO_IF_BIT_CLEAR, kSelectLeft, 0, l2);
    r.Add(INSTR_FF_ADD_W_TO_W);
    r.AddLabel(l2);
    r.Add(INSTR_W_TO_MEM, kSelectResult, 0);
    for (int i = 1; i < ResultBytes(result); ++i) {
      r.Add(INSTR_CLR_MEM, kSelectResult, i);
      r.Add(INSTR_SKIP_IF_NOT_NEG, kSelectResult, 0);
      r.Add(INSTR_DEC_MEM, kSelectResult, i);
    }
    COperand* code = r.Expand(this, file_id, line);
    if (code && result->kind == kResultTyped) {
      code->data_type = result->data_type;
      code->pointer_level = result->pointer_level;
    }
    return code;
  }
  if (lb || rb) {
    std::unique_ptr<COperand> t = BitInByte(lb ? left : right, file_id, line);
    if (!t) return nullptr;
    CMinusOptimOperation rest(lb ? t.get() : left, lb ? right : t.get(), result, order_flag);
    return rest.generate(file_id, line);
  }
  return CMinusOptimOperation::generate(file_id, line);
}

COperand* CMinusOptimOperation::generate(int32_t file_id, uint16_t line) {
  // A plain variable less itself.
  if (left && right && left->kind == kOperandVar && right->kind == kOperandVar &&
      left->GetVar() && left->GetVar() == right->GetVar() &&
      left->pointer_level == right->pointer_level && BitOffset(left) == BitOffset(right) &&
      left->data_type && left->data_type->GetKind() == kKindScalar && result) {
    LinkRecords r;
    if (result->kind == kResultCondition) {
      r.Add(INSTR_ALWAYS_FALSE);
    } else {
      for (int i = 0; i < result->GetBitSize() / 8; ++i) r.Add(INSTR_CLR_MEM, kSelectResult, i);
    }
    return r.Expand(this, file_id, line);
  }
  bool plain = IsVarOrCode(right) && right->pointer_level == 0;
  // A decrement of a byte.
  if (plain && IsConstant(left) && left->value == 1 && result && right->GetBitSize() == 8) {
    LinkRecords r;
    if (result->kind == kResultCondition) {
      // The 14-bit cores have no dcfsnz: their decf into W sets Z.
      if (ActiveTemplateSet() == TemplateSet::kB) {
        r.Add(INSTR_DEC_VAL_TO_W, kSelectRight, 0);
        r.Add(INSTR_SKIP_IF_NOT_Z);
      } else {
        r.Add(INSTR_DEC_MEM_TO_W_SKIP_IF_NOT_Z, kSelectRight, 0);
      }
      r.Add(INSTR_GOTO_FALSE);
      return r.Expand(this, file_id, line);
    }
    if (result->kind == kResultTyped && result->GetBitSize() == 8) {
      r.Add(INSTR_DEC_VAL_TO_W, kSelectRight, 0);
      r.Add(INSTR_W_TO_MEM, kSelectResult, 0);
      return r.Expand(this, file_id, line);
    }
  }
  // x less a negative constant is x plus its magnitude.
  // (A condition stays with the selector, which tests whether the values
  // differ.)
  if (plain && IsConstant(left) && left->value < 0 &&
      !(result && result->kind == kResultCondition)) {
    // The magnitude takes a type that holds it (-128 as a signed char
    // would stay -128).
    left->value = -left->value;
    left->data_type = GetConstantType(left->value);
    CPlusOperation sum(left, right, result, true);
    return sum.generate(file_id, line);
  }
  if (WideElementBytes(left) && IsConstant(right)) {
    CGlobalScope* global = GlobalScope();
    std::string file = global ? global->GetFileName(uint32_t(file_id)) : std::string();
    Reporter().ReportErrorAt(file, line, "pointer can only be subtracted from another pointer");
    return CMinusOperation::generate(file_id, line);
  }
  // An index against a pointer counts elements: a constant is scaled, a
  // variable multiplied by the element size. A second pointer divides the
  // byte difference by it.
  if (int size = WideElementBytes(right)) {
    if (IsConstant(left)) {
      ScaleConstantIndex(left, size);
      return CMinusOperation::generate(file_id, line);
    }
    if (left->pointer_level != 0)
      return PointerDifference(left, right, result, order_flag, size, file_id, line);
    std::unique_ptr<COperand> product = ScaledIndex(left, size, file_id, line);
    if (!product) return nullptr;
    CMinusOperation difference(product.get(), right, result, true);
    return difference.generate(file_id, line);
  }
  return CMinusOperation::generate(file_id, line);
}

// '+' of a negative constant is read as '-' of its magnitude: x + (-3) is
// x - 3, record for record. (A condition stays with the '+' selector: the
// '-' one tests whether the values differ, and -32768 + -32768 is 0 in an
// int.)
COperand* CPlusOptimOperation::generate(int32_t file_id, uint16_t line) {
  // Plus one: W takes each byte plus one; the carry goes on while a byte
  // wraps to 0.
  auto plain = [](const COperand* op) { return IsVarOrCode(op) && op->pointer_level == 0; };
  auto one = [](const COperand* op) { return IsConstant(op) && ConstAtWidth(op) == 1; };
  if (result && ((plain(left) && one(right)) || (plain(right) && one(left)))) {
    bool v_left = plain(left) && one(right);
    const COperand* v = v_left ? left : right;
    uint32_t sel = v_left ? kSelectLeft : kSelectRight;
    int bytes = OperandBytes(v);
    int bits = v->GetBitSize();
    int sum_bits = std::max({16, bits, int((v_left ? right : left)->GetBitSize())});
    LinkRecords r;
    if (result->kind == kResultCondition && bits >= 8 && bits % 8 == 0 &&
        (v->IsSigned() || bits == sum_bits)) {
      // The sum is 0 only when every byte of an operand as wide as the sum,
      // or of a signed one, is 0xFF.
      for (int i = 0; i < bytes; ++i) {
        r.Add(INSTR_INC_VAL_TO_W, sel, i);
        bool last = i + 1 == bytes;
        r.Add(last ? INSTR_SKIP_IF_NOT_Z : INSTR_SKIP_IF_Z);
        r.Add(last ? INSTR_GOTO_FALSE : INSTR_GOTO_TRUE);
      }
      return r.Expand(this, file_id, line);
    }
    if (result->kind == kResultTyped && bits >= 8 && bits % 8 == 0) {
      int res_bytes = ResultBytes(result);
      if (res_bytes == 1) {
        r.Add(INSTR_INC_VAL_TO_W, sel, 0);
        r.Add(INSTR_W_TO_MEM, kSelectResult, 0);
        return r.Expand(this, file_id, line);
      }
      for (int i = 0; i < res_bytes; ++i) {
        if (i < bytes) {
          r.Add(INSTR_MEM_TO_W, sel, i);
          r.Add(INSTR_W_TO_MEM, kSelectResult, i);
        } else {
          r.Add(INSTR_CLR_MEM, kSelectResult, i);
          if (v->IsSigned()) {
            r.Add(INSTR_SKIP_IF_NOT_NEG, sel, bytes - 1);
            r.Add(INSTR_DEC_MEM, kSelectResult, i);
          }
        }
      }
      r.Add(INSTR_INC_MEM, kSelectResult, 0);
      for (int i = 1; i < res_bytes; ++i) {
        r.Add(INSTR_SKIP_IF_NOT_Z);
        r.Add(INSTR_INC_MEM, kSelectResult, i);
      }
      return r.Expand(this, file_id, line);
    }
  }
  if (IsVarOrCode(right) && right->pointer_level == 0 && IsConstant(left) && left->value < 0 &&
      !(result && result->kind == kResultCondition)) {
    left->value = -left->value;
    left->data_type = GetConstantType(left->value);
    CMinusBitOperation difference(left, right, result, true);
    return difference.generate(file_id, line);
  }
  // A pointer to wide elements and an index: the index counts elements.
  bool pointer_left = WideElementBytes(left) != 0;
  if (pointer_left || WideElementBytes(right)) {
    COperand* pointer = pointer_left ? left : right;
    COperand* index = pointer_left ? right : left;
    int size = WideElementBytes(pointer);
    if (IsConstant(index)) {
      ScaleConstantIndex(index, size);
      return CPlusBaseOperation::generate(file_id, line);
    }
    std::unique_ptr<COperand> product = ScaledIndex(index, size, file_id, line);
    if (!product) return nullptr;
    CPlusBaseOperation sum(pointer_left ? product.get() : pointer,
                           pointer_left ? pointer : product.get(), result, true);
    return sum.generate(file_id, line);
  }
  return CPlusBaseOperation::generate(file_id, line);
}

// '-=': the left operand is the value taken off, the right one the
// destination.

// As for '+=': the destination is marked as written (a destination reached
// through FSR0 gets its bytes back), and a wider value counts with the
// destination's low bytes only.
CMinusassignOperation::CMinusassignOperation(COperand* l, COperand* r, COpResult* res, bool order)
    : C2OpOperation(l, r, res, order) {
  SettleCompoundOperands(left, right, result);
}

COperand* CMinusassignBitOperation::generate(int32_t file_id, uint16_t line) {
  bool lb = IsBitVariable(left), rb = IsBitVariable(right);
  if (rb) {
    // Taking a bit off a bit toggles it, as adding it does.
    CPlusassignBitOperation sum(left, right, result, order_flag);
    return sum.generate(file_id, line);
  }
  if (lb) {
    CScope* scope = CurrentScope();
    CDataType* byte = scope ? scope->FindIntegerType(8, false, false) : nullptr;
    CVar* temp = byte ? scope->AddTempVar(byte, 0) : nullptr;
    std::unique_ptr<COperand> t(temp ? NewVarOperand(temp, byte, 0) : nullptr);
    if (!t) return nullptr;
    CAssignOperation assign(left, t.get(), nullptr, false);
    std::unique_ptr<COperand> stored(assign.generate(file_id, line));
    if (!stored) return nullptr;
    t->MoveCodeFrom(stored.get());
    CMinusassignOptimOperation rest(t.get(), right, result, order_flag);
    return rest.generate(file_id, line);
  }
  return CMinusassignOptimOperation::generate(file_id, line);
}

COperand* CMinusassignOptimOperation::generate(int32_t file_id, uint16_t line) {
  // Less one is a pre-decrement as a statement or a condition; a value
  // stays with the selector, which writes the result.
  if (IsConstant(left) && left->value == 1 && right && right->pointer_level == 0 &&
      (!result || result->kind == kResultCondition)) {
    CMinusminusBitOperation bit(right, result);
    return bit.generate(file_id, line);
  }
  return StepByElements<CMinusassignOperation>(
      left, right, result, order_flag, file_id, line,
      [&] { return CMinusassignOperation::generate(file_id, line); });
}

}  // namespace ardix
}  // namespace tarvix
