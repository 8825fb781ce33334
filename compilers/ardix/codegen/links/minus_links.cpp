// The links of '-' above its selector: two bit variables, a bit through a
// byte temporary, a variable less itself, a decrement, a negative constant
// taken as an addition, and a constant index against a pointer to wide
// elements. The result is the right operand less the left one.
#include <memory>
#include <string>

#include "codegen/links/link_records.h"
#include "codegen/operand_marks.h"
#include "codegen/links/operator_links.h"
#include "codegen/selection_frame.h"
#include "model/data_type.h"
#include "model/global_scope.h"
#include "model/model_services.h"
#include "model/object_id.h"
#include "model/scope.h"

namespace tarvix {
namespace ardix {

namespace {

// The element size in bytes of a pointer to elements wider than a byte, or
// 0 for any other operand.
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

}  // namespace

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
    COperand* bit = lb ? left : right;
    CScope* scope = CurrentScope();
    CDataType* byte = scope ? scope->FindIntegerType(8, false, false) : nullptr;
    CVar* temp = byte ? scope->AddTempVar(byte, 0) : nullptr;
    std::unique_ptr<COperand> t(temp ? NewVarOperand(temp, byte, 0) : nullptr);
    if (!t) return nullptr;
    CAssignOperation assign(bit, t.get(), nullptr, false);
    std::unique_ptr<COperand> stored(assign.generate(file_id, line));
    if (!stored) return nullptr;
    t->MoveCodeFrom(stored.get());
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
      r.Add(INSTR_DEC_MEM_TO_W_SKIP_IF_NOT_Z, kSelectRight, 0);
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
  // A constant index against a pointer: scaled by the element size. A
  // variable index or a second pointer needs the multiplication or division
  // by the element size, which this compiler does not make yet: no code
  // rather than an unscaled difference.
  if (int size = WideElementBytes(right)) {
    if (!IsConstant(left)) return nullptr;
    int64_t scaled = int64_t(int32_t(uint32_t(uint64_t(left->value)) * uint32_t(size)));
    left->value = scaled;
    left->data_type = GetConstantType(scaled);
  }
  return CMinusOperation::generate(file_id, line);
}

// '+' of a negative constant is read as '-' of its magnitude: x + (-3) is
// x - 3, record for record. (A condition stays with the '+' selector: the
// '-' one tests whether the values differ, and -32768 + -32768 is 0 in an
// int.)
COperand* CPlusOptimOperation::generate(int32_t file_id, uint16_t line) {
  if (IsVarOrCode(right) && right->pointer_level == 0 && IsConstant(left) && left->value < 0 &&
      !(result && result->kind == kResultCondition)) {
    left->value = -left->value;
    left->data_type = GetConstantType(left->value);
    CMinusBitOperation difference(left, right, result, true);
    return difference.generate(file_id, line);
  }
  return CPlusBaseOperation::generate(file_id, line);
}

// '-=': the left operand is the value taken off, the right one the
// destination.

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
  // A pointer destination: a constant is scaled by the element size; a
  // variable needs the multiplication by it, which is not made yet.
  CDataType* pointer = GetPointerDataType();
  if (right && left && right->pointer_level != left->pointer_level && pointer &&
      pointer->GetBitSize() > 8) {
    int size = WideElementBytes(right);
    if (size && IsConstant(left)) {
      int64_t scaled = int64_t(int32_t(uint32_t(uint64_t(left->value)) * uint32_t(size)));
      left->value = scaled;
      left->data_type = GetConstantType(scaled);
    } else if (size) {
      return nullptr;
    }
  }
  return CMinusassignOperation::generate(file_id, line);
}

}  // namespace ardix
}  // namespace tarvix
