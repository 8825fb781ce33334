// The constructor and the links of '+=': adding to a bit toggles it when
// the lowest bit of what is added is set; a bit added to a wider
// destination goes through a byte temporary; one added is an increment; a
// constant with a zero low byte touches only the upper bytes; a pointer to
// wide elements steps by whole elements.
#include <memory>

#include "codegen/links/link_records.h"
#include "codegen/links/operator_links.h"
#include "codegen/operand_marks.h"
#include "codegen/selection_frame.h"
#include "model/data_type.h"
#include "model/global_scope.h"
#include "model/scope.h"
#include "model/object_id.h"

namespace tarvix {
namespace ardix {

// '+' of bits: two bits count the set ones; a lone bit goes through a byte
// temporary.
COperand* CPlusBitOperation::generate(int32_t file_id, uint16_t line) {
  bool lb = IsBitVariable(left), rb = IsBitVariable(right);
  if (lb && rb) {
    if (!result) return nullptr;
    LinkRecords r;
    if (result->kind == kResultCondition) {
      r.Add(INSTR_GOTO_IF_BIT_SET, kSelectLeft, 0, result->target2);
      r.Add(INSTR_GOTO_IF_BIT_CLEAR, kSelectRight, 0, result->target1);
      return r.Expand(this, file_id, line);
    }
    for (int i = 0; i < ResultBytes(result); ++i) r.Add(INSTR_CLR_MEM, kSelectResult, i);
    for (uint32_t sel : {uint32_t(kSelectLeft), uint32_t(kSelectRight)}) {
      uint32_t n = AllocObjectId();
      r.Add(INSTR_GOTO_IF_BIT_CLEAR, sel, 0, n);
      r.Add(INSTR_INC_MEM, kSelectResult, 0);
      r.AddLabel(n);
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
    CPlusOptimOperation rest(lb ? t.get() : left, lb ? right : t.get(), result, order_flag);
    return rest.generate(file_id, line);
  }
  return CPlusOptimOperation::generate(file_id, line);
}

// The left operand is the value added, the right one the destination.

CPlusassignOperation::CPlusassignOperation(COperand* l, COperand* r, COpResult* res, bool order)
    : C2OpOperation(l, r, res, order) {
  SettleCompoundOperands(left, right, result);
}

COperand* CPlusassignBitOperation::generate(int32_t file_id, uint16_t line) {
  bool s_bit = IsBitVariable(left), d_bit = IsBitVariable(right);
  if (d_bit) {
    LinkRecords r;
    bool condition = result && result->kind == kResultCondition;
    bool value = result && !condition;
    if (value)
      for (int i = 0; i < ResultBytes(result); ++i) r.Add(INSTR_CLR_MEM, kSelectResult, i);
    if (IsConstant(left)) {
      if (ConstAtWidth(left) & 1) AddBitToggle(&r, kSelectRight);
      else if (!result) r.Add(INSTR_NONE);
    } else {
      uint32_t n = AllocObjectId();
      r.Add(INSTR_GOTO_IF_BIT_CLEAR, kSelectLeft, 0, n);
      AddBitToggle(&r, kSelectRight);
      r.AddLabel(n);
    }
    if (condition) {
      r.Add(INSTR_GOTO_IF_BIT_CLEAR, kSelectRight, 0, result->target1);
    } else if (value) {
      uint32_t n2 = AllocObjectId();
      r.Add(INSTR_GOTO_IF_BIT_CLEAR, kSelectRight, 0, n2);
      r.Add(INSTR_INC_MEM, kSelectResult, 0);
      r.AddLabel(n2);
    }
    COperand* code = r.Expand(this, file_id, line);
    if (code && !result && !code->data_type) {
      // The statement's value is the destination.
      code->data_type = right->data_type;
      code->SetPointerLevel(right->pointer_level);
    }
    return code;
  }
  if (s_bit) {
    std::unique_ptr<COperand> t = BitInByte(left, file_id, line);
    if (!t) return nullptr;
    CPlusassignOptimOperation rest(t.get(), right, result, order_flag);
    return rest.generate(file_id, line);
  }
  return CPlusassignOptimOperation::generate(file_id, line);
}

COperand* CPlusassignOptimOperation::generate(int32_t file_id, uint16_t line) {
  // Plus one is a pre-increment as a statement or a condition; a value
  // stays with the selector, which writes the result in its own type.
  if (IsConstant(left) && ConstAtWidth(left) == 1 && right && right->pointer_level == 0 &&
      (!result || result->kind == kResultCondition)) {
    CPlusplusBitOperation increment(right, result);
    return increment.generate(file_id, line);
  }
  // A constant whose low byte is 0 leaves the low byte alone: a statement
  // adds its upper bytes to the destination's upper bytes. (A condition or
  // a value needs the whole destination, and a pointer steps by elements.)
  if (!result && right && right->kind == kOperandVar && right->pointer_level == 0 &&
      right->GetVar() && IsConstant(left) && (ConstAtWidth(left) & 0xFF) == 0) {
    int bits = right->GetBitSize();
    CScope* scope = CurrentScope();
    if (scope && (bits == 16 || bits == 24 || bits == 32)) {
      CDataType* high_type = scope->FindIntegerType(uint16_t(bits - 8), right->IsSigned(), false);
      CVar* view = high_type ? scope->AddTempVarFor(right->GetVar(), high_type, 0) : nullptr;
      if (view) {
        int64_t shifted = ConstAtWidth(left) >> 8;
        std::unique_ptr<COperand> high(
            NewVarOperand(view, high_type, uint16_t(BitOffset(right) + 8)));
        std::unique_ptr<COperand> k(
            NewConstOperand(int32_t(shifted), GetConstantType(shifted), 0));
        COperand* out = nullptr;
        if (high && k) {
          CPlusassignBitOperation add(k.get(), high.get(), nullptr, true);
          out = add.generate(file_id, line);
        }
        high.reset();
        scope->RemoveVar(view);
        return out;
      }
    }
  }
  return StepByElements<CPlusassignOperation>(
      left, right, result, order_flag, file_id, line,
      [&] { return CPlusassignOperation::generate(file_id, line); });
}

}  // namespace ardix
}  // namespace tarvix
